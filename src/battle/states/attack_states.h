/// The attacks of ordinary units. A blow lands on the "Attack" event of the animation, never in the
/// step; the cool-down, which starts anew at each blow, only says when the next attack may begin.
#pragma once

#include "battle/states/base_state.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"

class BaseProjectile;

class BaseNormalAttackState : public BaseAnimState {
 public:
  static constexpr float ANIM_SPEED = 0.85f;

  AudioClip attackSound;
  Template hitFx;       // optional; shown where a melee blow lands
  float timeCount = 0;  // seconds of cool-down left
  bool isCanEnter = false;

  BaseNormalAttackState() : BaseAnimState(StateID::Attack) {}

  bool CanEnterState() const override;
  void OnEnterState() override;
  void OnExitState() override;
  void OnDefaultState() override { canExitState = true; }
  void RunState() override { Swing(animName, 0, ANIM_SPEED); }
  void Tick() override;

  /// Shorter at a higher game speed, and then counted down faster as well.
  float TimeBetweenAttack() const;

 protected:
  virtual void OnAttackEvent() { NormalAttack(); }
  virtual void MakeDamage();

  /// Turns to the target and plays the animation, or lets go at once when none is in range.
  void Swing(std::string_view animation, int track, float speed);
  void NormalAttack();
  /// Aims afresh and restarts the cool-down. False when the blow would find nothing in range.
  bool AimBlow();
  void Shoot(const TemplateOf<BaseProjectile>& projectile, const Node& from) const;
  static void PlaySound(AudioClip sound);

 private:
  void StartCoolDown();
};

class BaseFarAttackState : public BaseNormalAttackState {
 public:
  Ref<Node> shootPoint;
  TemplateOf<BaseProjectile> projectileTemplate;

 protected:
  void MakeDamage() override { Shoot(projectileTemplate, *shootPoint); }
};
