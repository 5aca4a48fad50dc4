/// The store's review flow inside the app. Main thread only; the answers come later.
#pragma once

#include <functional>
#include <optional>
#include <string>

/// The store's leave to show its review sheet once.
struct ReviewInfo {
  std::string ticket;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;

  /// Answers with nothing when the store refuses.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) = 0;
  /// Answers whether the flow ran to its end. The store does not tell what the player wrote.
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool)> onDone) = 0;
};
