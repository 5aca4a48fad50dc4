/// The attacks of bosses, who follow a few ordinary blows with a special one.
#pragma once

#include <vector>

#include "battle/states/attack_states.h"

class ITargetAble;

class BossAttackState : public BaseNormalAttackState {
 public:
  /// The special is due when the count of blows, which starts at 1, is a multiple of this.
  static constexpr int SPECIAL_ATTACK = 3;

  std::string skillAttackAnim;

  void RunState() override;

 protected:
  bool IsSpecial() const { return _isSpecial; }
  void CountBlow() { ++_attackCount; }

 private:
  int _attackCount = 1;
  bool _isSpecial = false;  // of the animation that is playing
};

/// Its special counts as a blow too, so after the first one every second shot is special.
class BossNormalFarAttackState : public BossAttackState {
 public:
  Ref<Node> shootPoint;
  TemplateOf<BaseProjectile> projectileTemplate;
  TemplateOf<BaseProjectile> projectileUltiTemplate;

 private:
  void OnAttackEvent() override;
  void MakeDamage() override;
};

/// Every third blow is a slam that hits everyone near it.
class BossNormalNearAttackState : public BossAttackState {
 public:
  static constexpr float DAMAGE_SPECIAL_IN_CAMPAIGN = 0.5f;

  AudioClip attackSoundUlti;
  Template slamFx;  // optional
  float skillRadiusDistance = 2;

  /// The enemy units within reach of the slam or, when there are none, the enemy crystals.
  std::vector<ITargetAble*> GetAoeTarget() const;

 protected:
  virtual void MakeDamageAoe();

 private:
  void OnAttackEvent() override;
};
