/*
 * Runs the rating popup, from the choice of stars to the platform's review. The rate button either
 * closes the popup or starts a routine that asks the review service for its info and then launches
 * the review with it. Both service calls answer through callbacks, which are wrapped as operations
 * so that the routine can wait for one after the other.
 */
#include "lobby/settings/rate_us_popup.h"

#include "engine/assets/operation.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/time/date_time.h"
#include "model/player/game_settings_model.h"
#include "platform/platform.h"

namespace {

/// The index of the fourth star.
constexpr int LEAST_GOOD_STAR = 3;

// The callback holds its own copy of the operation, so the answer may come after this function has
// returned.
Operation<std::optional<ReviewInfo>> RequestReview() {
  const auto request = Operation<std::optional<ReviewInfo>>::Pending();
  Runtime::Host().services.review->RequestReviewFlow(
      [request](std::optional<ReviewInfo> info) { request.Succeed(std::move(info)); });
  return request;
}

/// The mark is set here, because the popup may be gone by the time that the review ends.
Operation<bool> LaunchReview(const ReviewInfo& info) {
  const auto launch = Operation<bool>::Pending();
  // The operation succeeds either way and carries the outcome, so a review that was not completed
  // still wakes the waiting routine.
  Runtime::Host().services.review->LaunchReviewFlow(info, [launch](bool isComplete) {
    if (isComplete) GameSettingsModel::Instance().userRated.SetValue(true);
    launch.Succeed(isComplete);
  });
  return launch;
}

}  // namespace

void RateUsPopup::Start() {
  for (int star = 0; star < std::ssize(startBtns); ++star) {
    // `star` is captured by value, so each button keeps its own index.
    startBtns[star]->onClick.AddListener(this, [this, star] { SelectStar(star); });
  }
  closeBtn->onClick.AddListener(this, &RateUsPopup::Close);
  closeBgBtn->onClick.AddListener(this, &RateUsPopup::Close);
  rateUsBtn->onClick.AddListener(this, &RateUsPopup::RateUs);
}

void RateUsPopup::ShowViews() {
  SelectStar(STAR_COUNT - 1);
  // Stamped at each showing, whatever the player does next.
  GameSettingsModel::Instance().todayShownRate.SetValue(GameUtils::DateTimeToTimeStamp(LocalNow()));
}

void RateUsPopup::SelectStar(int starCount) {
  _currentStar = starCount;
  for (int star = 0; star < std::ssize(startBtns); ++star) {
    // With an index of 2, stars 0 to 2 take the lit sprite, and 3 and 4 the other.
    startBtns[star]->GetNode().Get<Image>()->SetSprite(starSprites[star <= _currentStar ? 0 : 1]);
  }
}

void RateUsPopup::RateUs() {
  // Indices count from 0: three stars give 2 and close the popup, four give 3 and go on to the
  // review.
  if (_currentStar < LEAST_GOOD_STAR) {
    Close();
  } else {
    ShowRateFlow();
  }
}

void RateUsPopup::ShowRateFlow() {
  if (!_rateFlowCt) _rateFlowCt = StartRoutine(IERateFlow());
}

Routine RateUsPopup::IERateFlow() {
  const auto request = RequestReview();
  co_await request;
  _playReviewInfo = request.Result();
  // Without info there is nothing to launch, and the popup stays open.
  if (!_playReviewInfo) co_return;

  const auto launch = LaunchReview(*_playReviewInfo);
  co_await launch;
  // Cleared only after the wait, since `LaunchReview` was given a reference to it.
  _playReviewInfo.reset();
  if (launch.Result()) Close();
}
