/*
 * Keeps a unit standing in place, with a flag that bars re-entry; a golem plays an opening
 * animation before the loop.
 */
#include "battle/states/idle_states.h"

#include "battle/units/base_character.h"
#include "engine/animation/rig.h"

bool BaseIdleState::CanEnterState() const { return !_isOnIdle && !MyCharacter().IsDie(); }

void BaseIdleState::OnEnterState() {
  RunState();
  _isOnIdle = true;
  MyCharacter().ResetMovement();
}

void GolemIdleState::RunState() {
  Play(startIdleAnimName, Playback::Once).onComplete = [this] { BaseIdleState::RunState(); };
}
