#pragma once

#include "platform/services/review_service.h"

/// A review without a screen, which the setting "local.review" lets through or refuses.
class LocalReview : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool)> onDone) override;
};
