/// Walking: straight at the target until it is in range, and without one down the lane, bouncing
/// off its borders. Whatever the unit is doing, its move state counts a slow down.
#pragma once

#include "battle/states/base_state.h"
#include "engine/core/geometry.h"

class BaseMoveState : public BaseAnimState {
 public:
  BaseMoveState() : BaseAnimState(StateID::Move) {}

  bool CanEnterState() const override { return IsCanMove(); }
  bool CanExitState() const override { return !IsCanMove(); }
  void OnExitState() override;
  void OnDefaultState() override { canExitState = true; }
  void RunState() override;
  void Tick() override;

  virtual bool IsCanMove() const;

 private:
  void Steer();
  void Walk();
  void CountDownSlow();

  Vec2 _lastMoveDirection{0, 0};
};
