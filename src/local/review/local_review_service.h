#pragma once

#include "platform/services/review_service.h"

/// A review that the setting "local.review" lets through or refuses. A launched one shows its
/// sheet, and completes when that closes.
class LocalReviewService : public ReviewService {
 public:
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool)> onDone) override;
};
