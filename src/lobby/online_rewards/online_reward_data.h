/// Gems for the time spent in the game each day. A counter runs on scaled time, and each step of
/// the catalogue can be claimed once the counter has reached it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/typed_signal.h"
#include "engine/routines/routine.h"
#include "framework/catalogues/data_holder.h"
#include "lobby/online_rewards/player_online_reward.h"

struct OnlineStep {
  int minuteCondition = 0;
  int gemReward = 0;

  int Second() const { return minuteCondition * 60; }
};
BOOST_DESCRIBE_STRUCT(OnlineStep, (), (minuteCondition, gemReward))

class OnlineRewardData : public ScriptableResourcesSingleton<OnlineRewardData> {
 public:
  /// By rising minutes. The counter stops at the last.
  std::vector<OnlineStep> onlineSteps;

  /// Raised when the counter starts, after every counted second and after every claim.
  static TypedSignal<>& OnUpdateOnlineReward();

  ::PlayerOnlineReward& PlayerOnlineReward();
  const std::vector<OnlineStep>& OnlineSteps() const { return onlineSteps; }

  /// Once in a run.
  void OnStartGame();
  void StartCounter();
  /// The counter has reached the last step.
  bool IsComplete() { return Counter() >= onlineSteps.back().Second(); }
  /// The first step not yet reached, or else the last.
  int GetCurrentTarget();
  /// In seconds; 0 once the last step is reached.
  int GetCountdownToReward();

  bool IsRewarded(int index);
  bool IsAllRewarded();
  bool IsCanClaim(int index);
  bool IsCanClaimAnything();
  void ClaimReward(int index);

  void Load(const CatalogueFile& file) override;

 private:
  int Counter() { return PlayerOnlineReward().currentOnlineSecond; }
  int StepCount() const { return static_cast<int>(onlineSteps.size()); }
  Routine CountSeconds();

  std::optional<::PlayerOnlineReward> _playerOnlineReward;
};
BOOST_DESCRIBE_STRUCT(OnlineRewardData, (), (onlineSteps))
