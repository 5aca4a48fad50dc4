/*
 * Counts the seconds played and decides which steps can be claimed. OnStartGame starts a coroutine
 * that adds a second to the saved record and raises the update signal, on which the views redraw.
 * ClaimReward changes the same record and raises the same signal. Load has to come first, since
 * the other methods take at least one step, in rising order, for granted.
 */
#include "lobby/online_rewards/online_reward_data.h"

#include <algorithm>

#include "framework/scheduling/executors.h"
#include "model/player/purse.h"
#include "platform/json/json_record.h"

namespace {

constexpr int MINUTES_PER_DAY = 24 * 60;

struct UpdateSignal : TypedSignal<> {};

}  // namespace

TypedSignal<>& OnlineRewardData::OnUpdateOnlineReward() { return PerRun<UpdateSignal>(); }

PlayerOnlineReward& OnlineRewardData::PlayerOnlineReward() {
  // Read on first use and then held, so counting and claiming share one copy. The leading `::` is
  // needed because the method hides the type of the same name.
  if (!_playerOnlineReward) _playerOnlineReward = ::PlayerOnlineReward::LoadOrCreate();
  return *_playerOnlineReward;
}

void OnlineRewardData::OnStartGame() {
  StartCounter();
  OnUpdateOnlineReward().Dispatch();
}

void OnlineRewardData::StartCounter() {
  if (!IsComplete()) Executors::RunCoroutineWithoutReturn(CountSeconds());
}

// The counter is first held to one below the last step, so the increment can never pass it. With a
// last step of 3600 seconds, a counter of 5000 becomes 3599, then 3600, and the loop ends.
Routine OnlineRewardData::CountSeconds() {
  ::PlayerOnlineReward& record = PlayerOnlineReward();
  do {
    co_await WaitSeconds(1);
    // `StartUp::SetOnlineTime` may have put the counter anywhere.
    record.currentOnlineSecond = std::min(Counter(), onlineSteps.back().Second() - 1);
    record.IncreaseOnlineTime();
    OnUpdateOnlineReward().Dispatch();
  } while (!IsComplete());
}

// With steps at 5 and 10 minutes, 299 seconds give step 0 and 300 give step 1. At 600 it stays 1,
// so the result is a valid index.
int OnlineRewardData::GetCurrentTarget() {
  int target = 0;
  while (target < StepCount() - 1 && Counter() >= onlineSteps[target].Second()) ++target;
  return target;
}

int OnlineRewardData::GetCountdownToReward() {
  return IsComplete() ? 0 : onlineSteps[GetCurrentTarget()].Second() - Counter();
}

bool OnlineRewardData::IsRewarded(int index) {
  return std::ranges::count(PlayerOnlineReward().claimedRewards, index) > 0;
}

bool OnlineRewardData::IsAllRewarded() {
  for (int index = 0; index < StepCount(); ++index) {
    if (!IsRewarded(index)) return false;
  }
  return true;
}

bool OnlineRewardData::IsCanClaim(int index) {
  return !IsRewarded(index) && Counter() >= onlineSteps.at(index).Second();
}

bool OnlineRewardData::IsCanClaimAnything() {
  for (int index = 0; index < StepCount(); ++index) {
    if (IsCanClaim(index)) return true;
  }
  return false;
}

void OnlineRewardData::ClaimReward(int index) {
  if (!IsCanClaim(index)) return;

  // The claim is saved before the gems are paid, and from here IsCanClaim refuses the step.
  PlayerOnlineReward().ClaimReward(index);
  Purse::Gems().Add(KRNumber(onlineSteps[index].gemReward));
  OnUpdateOnlineReward().Dispatch();
}

void OnlineRewardData::Load(const CatalogueFile& file) {
  file.Read(*this);
  file.Require(!onlineSteps.empty(), "onlineSteps", "expected at least one");
  for (int index = 0; index < StepCount(); ++index) {
    const OnlineStep& step = onlineSteps[index];
    const int minutesBefore = index > 0 ? onlineSteps[index - 1].minuteCondition : 0;
    const CatalogueFile place = file.In("onlineSteps", index);
    // Strictly rising minutes, from above 0, also keep the popup's bar from dividing by zero.
    place.Require(step.minuteCondition > minutesBefore && step.minuteCondition <= MINUTES_PER_DAY,
                  "minuteCondition", "must rise from step to step, and lie within a day");
    place.Require(step.gemReward > 0, "gemReward", "must be positive");
  }
}
