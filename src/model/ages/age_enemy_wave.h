/// A plain list of timed waves for one age. The campaign has richer scripts of its own.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "model/player/progress_types.h"

struct EnemyWave {
  float timeSpawn = 0;  // seconds after the start of the fight
  std::vector<TierType> enemies;
};
BOOST_DESCRIBE_STRUCT(EnemyWave, (), (timeSpawn, enemies))

struct AgeEnemyWave {
  std::vector<EnemyWave> waves;
};
BOOST_DESCRIBE_STRUCT(AgeEnemyWave, (), (waves))
