/// How the simple player fights: it keeps a front row with shooters behind it, opens chests and
/// crates, and uses skills when enemies are about. It looks at the screen twice a second.
#pragma once

#include <functional>

class Hands;

struct FightResult {
  bool isWon = false;
  double seconds = 0;
  /// Coins, or gems in the dungeon.
  double reward = 0;
};

/// Plays the battle that has just begun, and collects its reward.
FightResult Fight(Hands& hands);
/// Only watches it.
FightResult StandBy(Hands& hands);
/// Plays it out with `glance` twice a second, and collects its reward.
FightResult PlayOut(Hands& hands, const std::function<void()>& glance);
