/// The battle's clock for air drops, and the factors that their buffs put on the whole battle.
/// A factor of 1 has no effect.
#pragma once

#include "engine/core/per_run.h"

struct AirDropModel {
  /// The offers in one crate.
  static constexpr int BUFF_COUNT = 3;

  static AirDropModel& Current() { return PerRun<AirDropModel>(); }
  static void Restore() { Current() = {}; }

  float totalBattleTime = 0;  // seconds, counted at the game speed
  float goldEarn = 1;
  float foodEarn = 1;
  float speedAttackBuff = 1;
  /// The share of a hit that the player's units take.
  float damageReductionBuff = 1;
};
