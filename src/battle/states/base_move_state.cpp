/*
 * Walks a unit by moving its body a little at each step. `RunState` picks a random heading for the
 * unit's side, `Steer` turns it to the target or back from a border, and `Walk` applies it.
 */
#include "battle/states/base_move_state.h"

#include "battle/crystals/crystal_controller.h"
#include "battle/units/base_character.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

bool BaseMoveState::IsCanMove() const {
  return !MyCharacter().IsDie() && !MyCharacter().IsEnoughRangeToAttack();
}

void BaseMoveState::RunState() {
  Play(animName, Playback::Loop);
  canExitState = false;
  const auto& headings = BattleUtils::RandomMoveDirection;
  const int pick = Random::Range(0, static_cast<int>(headings.size()));
  _lastMoveDirection = headings[pick] * ForwardOf(MyCharacter().Team());
  MyCharacter().Face(_lastMoveDirection.x);
}

void BaseMoveState::OnExitState() {
  canExitState = true;
  MyCharacter().ResetMovement();
}

void BaseMoveState::Tick() {
  // `RunState` clears the flag and both exit calls set it, so here it marks the current state.
  // Whether the state may be left is up to `IsCanMove` instead.
  const bool isCurrent = !canExitState;
  if (isCurrent && IsCanMove()) {
    Steer();
    Walk();
  }
  CountDownSlow();
}

void BaseMoveState::Steer() {
  const Vec2 position = GetNode().Position();
  if (const ITargetAble* target = MyCharacter().Target()) {
    _lastMoveDirection = Normalized(target->MyTransform().Position() - position);
  } else if (std::abs(position.y) >= BattleUtils::BORDER_Y) {
    // Only the sideways part turns: (0.8, 0.6) becomes (0.8, -0.6), so the unit keeps going
    // forward.
    _lastMoveDirection.y = -_lastMoveDirection.y;
  }
}

// The idle state has chosen the target earlier in this step, and nothing has moved since, so there
// is no need to search again.
void BaseMoveState::Walk() {
  BaseCharacter& unit = MyCharacter();
  const float length =
      StepTime() * unit.GetMovementSpeed() * CrystalController::SpeedByResolution();
  unit.Rb2D().MovePosition(unit.Rb2D().Position() + _lastMoveDirection * length);
  unit.Face(_lastMoveDirection.x);
}

void BaseMoveState::CountDownSlow() {
  BaseCharacterStats& stats = MyCharacter().Stats();
  if (stats.TimeSlowDown() <= 0) return;
  // With 0.01 left and a step of 0.02 this gives 0, not -0.01, so the exact test below holds.
  // Later steps return early, so the slow-down is cleared once.
  stats.SetTimeSlowDown(std::max(stats.TimeSlowDown() - StepTime(), 0.f));
  if (stats.TimeSlowDown() == 0) MyCharacter().ClearSlowdown();
}
