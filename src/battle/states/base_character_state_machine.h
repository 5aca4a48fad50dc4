/// Runs a unit's states. At every step each state ticks and then tries to take over, from the
/// lowest priority to the highest, so the most urgent one that is allowed ends up current. Death,
/// stun and the end of a fight do not wait for a step: they force their state.
#pragma once

#include <vector>

#include "battle/states/base_state.h"
#include "battle/states/state_machine.h"

class BaseCharacterStateMachine : public Component, public StateMachine<BaseState> {
 public:
  /// The state in which every life begins.
  StateID appearState = StateID::Idle;
  std::vector<Ref<BaseState>> heroStates;

  /// At every spawn.
  void OnCreate(BaseCharacter& character, Ref<Rig> skeleton);
  BaseCharacter* MyCharacter() const { return _myCharacter.Get(); }

  BaseState* CurrentState() const final { return _currentState.Get(); }
  void SetCurrentState(BaseState* state) final { _currentState = state; }
  BaseState* PreviousState() const final { return _previousState.Get(); }
  void SetPreviousState(BaseState* state) final { _previousState = state; }
  BaseState* NextState() const final { return _nextState.Get(); }
  void SetNextState(BaseState* state) final { _nextState = state; }

  bool TrySetState(BaseState& state) override;
  bool TrySetState(StateID id) override;
  void ForceSetState(BaseState& state) override { SetState(state); }
  void ForceSetState(StateID id) override;
  void ForceStateButDontChangeState(StateID id) override;
  void ForceSetStateClick(BaseState& state) override;
  void ForceSetStateClick(StateID id) override;
  bool IsCanSetState(const BaseState& state) const override;
  bool IsCanSetStates(std::span<BaseState* const> states) const override;
  void SetState(BaseState& state) override;
  void OnCompleteState(BaseState&) override {}
  void Tick() override;

  /// Null when the unit has no such state.
  BaseState* GetState(StateID id) const;
  /// For a template: fills `heroStates` with the states on this node.
  void GetState();
  /// Leaves the list in the order of the ids, until the next spawn.
  void AddState(BaseState& state);

 private:
  bool CheckCurrentStateCanEnterToState(StateID id) const;

  Ref<BaseCharacter> _myCharacter;
  Ref<BaseState> _currentState;
  Ref<BaseState> _previousState;
  Ref<BaseState> _nextState;
};
