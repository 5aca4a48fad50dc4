/// The states that a unit never chooses: rising from the ground, being stunned, and dying.
#pragma once

#include "battle/states/base_state.h"
#include "engine/scene/template.h"

/// While it rises, a unit is neither stepped nor seen by enemies. Then it joins the live list.
class BaseAppearState : public BaseAnimState {
 public:
  Template appearFx;  // optional

  BaseAppearState() : BaseAnimState(StateID::Appear) {}

  bool CanEnterState() const override { return false; }
  void RunState() override;

 private:
  Routine FadeIn();
  void JoinBattle();
};

class BaseStunState : public BaseAnimState {
 public:
  BaseStunState() : BaseAnimState(StateID::Stun) {}

  bool CanEnterState() const override;
  void OnEnterState() override;
  void OnExitState() override;
  void OnDefaultState() override;
  void RunState() override;
  void Tick() override;

 private:
  void ShowMarker(bool isShown);

  bool _isOnStun = false;
};

/// Returns the unit to the pool at once. It stays current until the body's next life.
class BaseDieState : public BaseAnimState {
 public:
  Template dieFx;  // optional

  BaseDieState() : BaseAnimState(StateID::Die) {}

  bool CanEnterState() const override { return true; }
  void OnDefaultState() override;
  void RunState() override;
};
