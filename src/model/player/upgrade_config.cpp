/*
 * Derives what each upgrade gives and costs from a level and an age. Gains grow linearly with the
 * level while prices grow geometrically, and `GetCurrentBaseHealth` feeds the player's own numbers
 * into the general formula.
 */
#include "model/player/upgrade_config.h"

#include "framework/numbers/power.h"
#include "model/player/player_model.h"

namespace {

constexpr float FIRST_AGE_HEALTH = 2;
constexpr float HEALTH_GROWTH_PER_AGE = 3;
constexpr float COST_GROWTH_PER_AGE = 8;

}  // namespace

float UpgradeConfig::GetFoodProduction(int level) {
  return BASE_FOOD_PRODUCTION + BASE_FOOD_ADDITION * static_cast<float>(level);
}

KRNumber UpgradeConfig::GetCostUpgradeFoodProduction(int level) {
  // Level 0 costs 8 and level 1 costs 8 * 1.18 = 9.44, before `KRNumber` takes the value.
  return KRNumber(BASE_FOOD_UPGRADE_COST * Power(STEP_FOOD_UPGRADE_COST, level));
}

KRNumber UpgradeConfig::GetBaseHealth(int level, int age) {
  // Widened to 64 bits before multiplying, as levels have no cap.
  const auto upgrades = static_cast<float>(std::int64_t{level} * (age + 1));
  // Level 4 at age 2 gives 2 * 9 + 4 * 3 = 30.
  return KRNumber(FIRST_AGE_HEALTH * Power(HEALTH_GROWTH_PER_AGE, age) + upgrades);
}

KRNumber UpgradeConfig::GetCurrentBaseHealth() {
  const PlayerAgeInfo& player = PlayerModel::PlayerAgeInfo();
  return GetBaseHealth(player.UpgradeLevel(UpgradeStatType::CrystalHealth),
                       player.currentUnlockAge);
}

KRNumber UpgradeConfig::GetCostUpgradeBaseHealth(int level, int age) {
  // Age 1 starts at 8 * 30 = 240, so its level 1 costs 288.
  const float firstLevelCost = Power(COST_GROWTH_PER_AGE, age) * BASE_UPGRADE_HEALTH_COST;
  return KRNumber(Power(STEP_UPGRADE_HEALTH_COST, level) * firstLevelCost);
}
