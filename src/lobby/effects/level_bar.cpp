/*
 * Writes a level's progress onto a bar and its text.
 */
#include "lobby/effects/level_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

void ShowLevelBar(Image& fill, Text& text, int amount, int needed) {
  // A need of 0 divides as 1, while the text shows it unchanged.
  fill.SetFillAmount(static_cast<float>(amount) / static_cast<float>(std::max(needed, 1)));
  text.SetText(fmt::format("{}/{}", amount, needed));
}

void ShowTopLevelBar(Image& fill, Text& text) {
  fill.SetFillAmount(1);
  text.SetText("MAX");
}
