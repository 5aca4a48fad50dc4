/*
 * Carries out an ordinary attack. Entering the state starts the cool-down and the swing; the
 * animation's event lands the blow, and its end lets the unit go. `NormalAttack` aims again, since
 * the target may have moved out of range during the swing, and leaves the effect to `MakeDamage`,
 * which a subclass can turn into a shot. `Tick` counts the cool-down whether or not the attack is
 * current.
 */
#include "battle/states/attack_states.h"

#include "battle/control/battle_controller.h"
#include "battle/projectiles/base_projectile.h"
#include "battle/speed/time_controller.h"
#include "battle/units/base_character.h"
#include "battle/units/battle_names.h"
#include "battle/visuals/vfx_controller.h"
#include "engine/animation/rig.h"
#include "framework/audio/audio_manager.h"
#include "framework/pool/kr_pool.h"

bool BaseNormalAttackState::CanEnterState() const {
  return isCanEnter && !MyCharacter().IsDie() && MyCharacter().IsEnoughRangeToAttack();
}

void BaseNormalAttackState::OnEnterState() {
  // Has to come before `RunState`: with nothing in range `Swing` exits at once and sets this back
  // to true. In the other order the unit would be held in an attack that never began.
  canExitState = false;
  StartCoolDown();
  MyCharacter().ResetMovement();
  RunState();
}

void BaseNormalAttackState::OnExitState() {
  canExitState = true;
  onComplete(*this);
}

void BaseNormalAttackState::Tick() {
  if (!isCanEnter) {
    if (timeCount > 0) timeCount -= StepTime();
    isCanEnter = timeCount <= 0;
  }
  if (isCanEnter) timeCount = TimeBetweenAttack();
}

float BaseNormalAttackState::TimeBetweenAttack() const {
  // An attack speed of 2 at game speed 2 gives 0.25, which `Tick` takes off at double rate, so it
  // passes in 0.125 real seconds.
  return 1 / MyCharacter().GetAttackSpeed() / TimeController::GameSpeed();
}

void BaseNormalAttackState::StartCoolDown() {
  isCanEnter = false;
  timeCount = TimeBetweenAttack();
}

void BaseNormalAttackState::Swing(std::string_view animation, int track, float speed) {
  BaseCharacter& unit = MyCharacter();
  unit.UpdateTargetWhenAttack();
  if (!unit.IsEnoughRangeToAttack()) return OnExitState();

  unit.Face(unit.Target()->MyTransform().Position().x - GetNode().Position().x);
  RigTrack& swing = Play(animation, Playback::Loop, track);
  swing.timeScale = TimeController::GameSpeed() * speed;
  swing.onEvent = [this](std::string_view name) {
    if (name == EventNames::ATTACK_EVENT) OnAttackEvent();
  };
  swing.onComplete = [this] { OnExitState(); };
}

bool BaseNormalAttackState::AimBlow() {
  MyCharacter().UpdateTargetWhenAttack();
  StartCoolDown();
  return MyCharacter().IsEnoughRangeToAttack();
}

void BaseNormalAttackState::NormalAttack() {
  // A blow that finds nothing in range deals no damage, yet `AimBlow` has already restarted the
  // cool-down.
  if (!AimBlow()) return;
  PlaySound(attackSound);
  MakeDamage();
}

void BaseNormalAttackState::MakeDamage() {
  // Relies on `AimBlow` having just found a target, as the pointer is used without a test.
  ITargetAble* target = MyCharacter().Target();
  VfxController::SpawnFx(hitFx, target->PosByBullets().Position());
  BattleUtils::MakeDamage(&MyCharacter(), target, 1);
}

void BaseNormalAttackState::Shoot(const TemplateOf<BaseProjectile>& projectile,
                                  const Node& from) const {
  Ref(KRPool::Spawn(projectile, &BattleController::CharacterHolder()))
      ->Init(MyCharacter())
      .SetTargetCharacter(MyCharacter().Target())
      .SetInitPosition(from.Position())
      .Launch();
}

void BaseNormalAttackState::PlaySound(AudioClip sound) {
  if (sound) AudioManager::Instance().PlayAudio(sound);
}
