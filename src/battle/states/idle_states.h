/// Standing by: between two blows, and once the fight has stopped. Whatever the unit is doing, its
/// idle state keeps the target up to date.
#pragma once

#include "battle/states/base_state.h"

class BaseIdleState : public BaseAnimState {
 public:
  BaseIdleState() : BaseAnimState(StateID::Idle) {}

  bool CanEnterState() const override;
  void OnEnterState() override;
  void OnExitState() override { _isOnIdle = false; }
  void OnDefaultState() override { _isOnIdle = false; }
  void RunState() override { Play(animName, Playback::Loop); }
  void Tick() override { UpdateTargetIfNeeded(); }

 private:
  bool _isOnIdle = false;
};

class GolemIdleState : public BaseIdleState {
 public:
  /// Played once before the idle loop.
  std::string startIdleAnimName;

  void RunState() override;
};
