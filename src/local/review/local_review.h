#pragma once

#include <functional>

#include "local/local_notice.h"

/// The sheet that stands in for the store's review.
class LocalReview : public LocalNotice {
 public:
  static void Launch(std::function<void()> onClosed);
};

void LayOutLocalReview(LocalReview& sheet);
