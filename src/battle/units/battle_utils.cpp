/*
 * Deals blows in which the area version strikes through the single-target one, so that its checks
 * hold for each target, and the overloads for a `BaseCharacter` do nothing without one.
 */
#include "battle/units/battle_utils.h"

#include "battle/units/base_character.h"

namespace BattleUtils {

void MakeDamage(const Attacker& from, ITargetAble* to, float damagePercent) {
  if (!to || to->Team() == from.team || to->IsDie()) return;
  if (to->MyTransform().IsActiveInHierarchy()) to->TakenDamage(from.damage * damagePercent);
}

void MakeDamage(const BaseCharacter* from, ITargetAble* to, float damagePercent) {
  if (from) MakeDamage(from->AsAttacker(), to, damagePercent);
}

void MakeAoeDamage(const Attacker& from, std::span<ITargetAble* const> targets, ITargetAble* main,
                   float damagePercent, float damagePercentAoe) {
  for (ITargetAble* target : targets) {
    // `main` is left out here so that it is hit once: with damage 10 and percents 1 and 0.5 it
    // takes 10, the others 5.
    if (target != main) MakeDamage(from, target, damagePercentAoe);
  }
  MakeDamage(from, main, damagePercent);
}

void MakeAoeDamage(const BaseCharacter* from, std::span<ITargetAble* const> targets,
                   ITargetAble* main, float damagePercent, float damagePercentAoe) {
  if (from) MakeAoeDamage(from->AsAttacker(), targets, main, damagePercent, damagePercentAoe);
}

}  // namespace BattleUtils
