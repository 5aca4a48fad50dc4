/// The bar of cards toward a booster's next level.
#pragma once

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// `record` is a blessing's or the VIP booster's.
void ShowCardProgress(const auto& record, Image& fill, Text& text) {
  if (record.IsMax()) {
    fill.SetFillAmount(1);
    text.SetText("MAX");
    return;
  }
  fill.SetFillAmount(static_cast<float>(record.currentAmount) /
                     static_cast<float>(std::max(record.NextExp(), 1)));
  text.SetText(fmt::format("{}/{}", record.currentAmount, record.NextExp()));
}
