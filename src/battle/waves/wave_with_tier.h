/// One group of an enemy wave: some units of one kind.
#pragma once

#include "model/player/progress_types.h"

struct WaveWithTier {
  TierType type = TierType::Melee;
  int eCount = 0;
  /// The group is made of the age's boss instead of the tier's unit.
  bool isBoss = false;

  bool IsNormalWave() const { return !isBoss; }
  bool operator==(const WaveWithTier&) const = default;
};
