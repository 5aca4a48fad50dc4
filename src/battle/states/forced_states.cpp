/*
 * Carries out what is forced on a unit: rising, being stunned and dying. Rising and stun close
 * canExitState and open it again once the animation or the stun time has run out. A rising unit
 * enters BattleController::Characters at that moment, while a dying one gives its node back to the
 * pool at once and leaves the clearing of its pose to OnDefaultState.
 */
#include "battle/states/forced_states.h"

#include "battle/control/battle_controller.h"
#include "battle/states/base_character_state_machine.h"
#include "battle/units/base_character.h"
#include "battle/visuals/vfx_controller.h"
#include "engine/animation/rig.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/kr_pool.h"

void BaseAppearState::RunState() {
  canExitState = false;
  Play(animName, Playback::Once).onComplete = [this] { JoinBattle(); };
  StartRoutine(FadeIn());
  VfxController::SpawnFx(appearFx, GetNode().Position());
  AudioManager::Instance().PlayAudio(AudioType::Skill_Golem);
}

// The figure is invisible for two frames and then shows at full alpha in one step, with no
// blending between.
Routine BaseAppearState::FadeIn() {
  skeletonAnim->SetColor(Color::White().WithAlpha(0));
  co_await NextFrame();
  co_await NextFrame();
  skeletonAnim->SetAlpha(1);
}

void BaseAppearState::JoinBattle() {
  canExitState = true;
  BattleController::Characters().emplace_back(MyCharacter());
  // When the fight stopped meanwhile, no step will come to move it on.
  if (!BattleController::IsFighting()) MyCharacter().Fsm().ForceSetState(StateID::Idle);
}

bool BaseStunState::CanEnterState() const { return !MyCharacter().IsDie(); }

void BaseStunState::OnEnterState() {
  RunState();
  _isOnStun = true;
  canExitState = false;
  MyCharacter().ResetMovement();
}

void BaseStunState::RunState() {
  Play(animName, Playback::Loop);
  ShowMarker(true);
}

void BaseStunState::Tick() {
  if (!_isOnStun) return;
  BaseCharacterStats& stats = MyCharacter().Stats();
  // BaseCharacter::StunSoon stores the time before it forces this state. With 0.25 seconds left
  // and steps of 0.1, the third step reaches -0.05 and opens the exit.
  stats.SetTimeStun(stats.TimeStun() - StepTime());
  if (stats.TimeStun() > 0) return;
  _isOnStun = false;
  canExitState = true;
}

void BaseStunState::OnExitState() {
  onComplete(*this);
  ShowMarker(false);
}

void BaseStunState::OnDefaultState() {
  canExitState = true;
  ShowMarker(false);
}

void BaseStunState::ShowMarker(bool isShown) {
  if (Node* marker = MyCharacter().StunVfx()) marker->SetActive(isShown);
}

void BaseDieState::RunState() {
  VfxController::SpawnFx(dieFx, MyCharacter().PosByBullets().Position());
  KRPool::DeSpawn(GetNode());
  canExitState = false;
}

void BaseDieState::OnDefaultState() {
  canExitState = true;
  // Without this the next life would begin in the pose and tracks of the last one.
  skeletonAnim->ClearTracks();
  skeletonAnim->SetToSetupPose();
}
