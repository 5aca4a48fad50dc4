/// What the two upgrades give and cost. Levels have no cap, and a cost is the price in coins of
/// going from `level` to the next. Prices depend on the arithmetic being single-precision.
#pragma once

#include <cstdint>

#include "framework/numbers/kr_number.h"
#include "framework/singletons/singleton.h"

class UpgradeConfig : public Singleton<UpgradeConfig> {
 public:
  static constexpr float BASE_FOOD_PRODUCTION = 0.18f;
  static constexpr float BASE_FOOD_ADDITION = 0.02f;
  static constexpr int BASE_FOOD_UPGRADE_COST = 8;
  static constexpr float STEP_FOOD_UPGRADE_COST = 1.18f;
  static constexpr std::int64_t BASE_UPGRADE_HEALTH_COST = 30;
  static constexpr float STEP_UPGRADE_HEALTH_COST = 1.2f;
  static constexpr int MIN_DROP_COIN = 8;

  /// Food per second.
  static float GetFoodProduction(int level);
  static KRNumber GetCostUpgradeFoodProduction(int level);

  /// The player crystal's health, before stones.
  static KRNumber GetBaseHealth(int level, int age);
  /// The same at the player's own level and age.
  static KRNumber GetCurrentBaseHealth();
  static KRNumber GetCostUpgradeBaseHealth(int level, int age);
};
