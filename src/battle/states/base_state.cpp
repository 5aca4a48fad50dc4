/*
 * Gives each state its unit, rig and callback at spawn, and all of them one measure of time.
 */
#include "battle/states/base_state.h"

#include "battle/speed/time_controller.h"
#include "battle/units/base_character.h"
#include "engine/animation/rig.h"
#include "engine/core/time.h"

void BaseState::OnCreate(BaseCharacter& character, Ref<Rig> skeleton, Callback callback) {
  _myCharacter = character;
  skeletonAnim = skeleton;
  onComplete = std::move(callback);
}

void BaseState::UpdateTargetIfNeeded() { MyCharacter().UpdateTargetIfNeeded(); }

float BaseState::StepTime() { return Time::Delta() * TimeController::GameSpeed(); }

RigTrack& BaseAnimState::Play(std::string_view animation, Playback playback, int track) const {
  // Without this, an animation on another track, such as a boss's special on track 3, would go on
  // beside the new one.
  skeletonAnim->ClearTracks();
  return skeletonAnim->Play(track, animation, playback == Playback::Loop);
}
