/*
 * Holds a unit's states and decides which one is current. `Tick` offers each state to
 * `TrySetState`, which changes over only if the current state lists the new one and can be left,
 * and the new one can be entered. The forcing calls skip some or all of these tests, and both ways
 * end in `SetState`. `OnCreate` has to run before the rest, because the tests read the current
 * state without checking for null.
 */
#include "battle/states/base_character_state_machine.h"

#include <algorithm>
#include <array>

#include "battle/units/base_character.h"

namespace {

/// By `StateID`: Die, Attack, Move, Idle, Stun, Appear.
constexpr std::array STATE_EXECUTION{10, 8, 7, 0, 9, -1};

StateID IdOf(const Ref<BaseState>& state) { return state->stateId; }

int PriorityOf(const Ref<BaseState>& state) {
  // The id is the index: Idle has the value 3 and so gets 0. A new id needs an entry in the table,
  // or `at` throws.
  return STATE_EXECUTION.at(static_cast<std::size_t>(state->stateId));
}

}  // namespace

void BaseCharacterStateMachine::OnCreate(BaseCharacter& character, Ref<Rig> skeleton) {
  _myCharacter = character;
  for (const Ref<BaseState>& state : heroStates) {
    state->OnCreate(character, skeleton, [this](BaseState& done) { OnCompleteState(done); });
  }
  // Puts Appear (-1) and Idle (0) first and Die (10) last. `Tick` depends on it, since a later
  // state can replace an earlier one in the same step.
  std::ranges::sort(heroStates, {}, PriorityOf);
  // Comes after the wiring above, since a state may use its unit and rig as soon as it is entered.
  ForceSetState(appearState);
}

void BaseCharacterStateMachine::Tick() {
  for (const Ref<BaseState>& state : heroStates) {
    state->Tick();
    if (state->isExecutedByFsm) TrySetState(*state);
  }
}

bool BaseCharacterStateMachine::TrySetState(BaseState& state) {
  if (IsCanSetState(state)) {
    SetState(state);
    return true;
  }
  // Notes a state that only the current one's refusal to leave holds back, without looking at
  // `canEnterToStates`. Nothing is entered here, and the next `SetState` clears the note.
  if (state.CanEnterState() && !_currentState->CanExitState()) _nextState = state;
  return false;
}

bool BaseCharacterStateMachine::TrySetState(StateID id) {
  BaseState* state = GetState(id);
  return state && TrySetState(*state);
}

void BaseCharacterStateMachine::ForceSetState(StateID id) {
  if (BaseState* state = GetState(id)) SetState(*state);
}

void BaseCharacterStateMachine::ForceStateButDontChangeState(StateID id) {
  // Runs the entry only: the current state stays as it is and gets no `OnDefaultState`.
  if (BaseState* state = GetState(id)) state->OnEnterState();
}

void BaseCharacterStateMachine::ForceSetStateClick(BaseState& state) {
  if (state.CanExitState()) SetState(state);
}

void BaseCharacterStateMachine::ForceSetStateClick(StateID id) {
  if (BaseState* state = GetState(id)) ForceSetStateClick(*state);
}

bool BaseCharacterStateMachine::IsCanSetState(const BaseState& state) const {
  return CheckCurrentStateCanEnterToState(state.stateId) && _currentState->CanExitState() &&
         state.CanEnterState();
}

bool BaseCharacterStateMachine::IsCanSetStates(std::span<BaseState* const> states) const {
  // Unlike `IsCanSetState`, this ignores `canEnterToStates` and asks only for a different state
  // that can be entered.
  return _currentState->CanExitState() && std::ranges::any_of(states, [this](BaseState* state) {
           return state->stateId != _currentState->stateId && state->CanEnterState();
         });
}

bool BaseCharacterStateMachine::CheckCurrentStateCanEnterToState(StateID id) const {
  return std::ranges::count(_currentState->canEnterToStates, id) > 0;
}

void BaseCharacterStateMachine::SetState(BaseState& state) {
  if (_currentState) _currentState->OnDefaultState();
  _previousState = _currentState;
  _currentState = state;
  _nextState = nullptr;
  // Comes last because a state may finish within its own entry, as an attack without a target
  // does; by then it is already the current one.
  state.OnEnterState();
}

BaseState* BaseCharacterStateMachine::GetState(StateID id) const {
  const auto state = std::ranges::find(heroStates, id, IdOf);
  return state != heroStates.end() ? state->Get() : nullptr;
}

void BaseCharacterStateMachine::GetState() {
  const std::vector<BaseState*> states = GetNode().GetAll<BaseState>();
  heroStates.assign(states.begin(), states.end());
  _myCharacter = GetNode().GetInParents<BaseCharacter>();
}

void BaseCharacterStateMachine::AddState(BaseState& state) {
  heroStates.emplace_back(state);
  std::ranges::stable_sort(heroStates, {}, IdOf);
}
