/*
 * Mixes special attacks into a boss's ordinary ones. `RunState` chooses by the count of blows
 * before the swing starts, and the attack event then lands what was chosen: a shot from one of two
 * templates, a single hit, or a slam on every enemy in reach.
 */
#include "battle/states/boss_attack_states.h"

#include "battle/control/battle_controller.h"
#include "battle/crystals/crystal.h"
#include "battle/units/base_character.h"
#include "battle/visuals/vfx_controller.h"

namespace {
constexpr int SPECIAL_TRACK = 3;
}  // namespace

void BossAttackState::RunState() {
  _isSpecial = _attackCount % SPECIAL_ATTACK == 0;
  if (!_isSpecial) return Swing(animName, 0, 1);
  // Back to 1 and not 0, because 0 is also a multiple of `SPECIAL_ATTACK` and would count as
  // special again.
  _attackCount = 1;
  Swing(skillAttackAnim, SPECIAL_TRACK, 1);
}

void BossNormalFarAttackState::OnAttackEvent() {
  CountBlow();
  NormalAttack();
}

void BossNormalFarAttackState::MakeDamage() {
  Shoot(IsSpecial() ? projectileUltiTemplate : projectileTemplate, *shootPoint);
}

void BossNormalNearAttackState::OnAttackEvent() {
  if (!IsSpecial()) {
    CountBlow();
    NormalAttack();
  } else if (AimBlow()) {
    MakeDamageAoe();
  }
}

void BossNormalNearAttackState::MakeDamageAoe() {
  PlaySound(attackSoundUlti);
  VfxController::SpawnFx(slamFx, GetNode().Position());
  const bool isDungeon = BattleController::Instance().ModeType() == GameModeType::BossDungeon;
  const float share = isDungeon ? 1 : DAMAGE_SPECIAL_IN_CAMPAIGN;
  BattleUtils::MakeAoeDamage(&MyCharacter(), GetAoeTarget(), nullptr, share, share);
}

std::vector<ITargetAble*> BossNormalNearAttackState::GetAoeTarget() const {
  // With a skill radius of 3 and an attack range of 4 the slam reaches 4, and a target at exactly
  // 4 is left out.
  const float reach = std::max(skillRadiusDistance, MyCharacter().GetAttackRange());
  std::vector<ITargetAble*> targets;
  const auto gather = [&](const auto& candidates) {
    for (const auto& candidate : candidates) {
      const float distance = BattleUtils::GetDistanceAttack(GetNode(), candidate->MyTransform());
      if (candidate->Team() != MyCharacter().Team() && distance < reach) {
        targets.push_back(candidate.Get());
      }
    }
  };
  gather(BattleController::Characters());
  // Crystals are hit only when no enemy unit is in reach.
  if (targets.empty()) gather(BattleController::Crystals());
  return targets;
}
