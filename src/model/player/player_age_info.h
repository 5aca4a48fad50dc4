/// How far the player has come: timeline, own age, campaign level, dungeon level, and the units and
/// upgrades bought in this age. Every change is stored at once. The screens take the price; these
/// rules only record the result.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "model/player/progress_types.h"

struct PlayerUnitUnlockStatus {
  TierType type = TierType::Melee;
  bool isUnlocked = false;
};
BOOST_DESCRIBE_STRUCT(PlayerUnitUnlockStatus, (), (type, isUnlocked))

struct PlayerUpgradeStat {
  UpgradeStatType type = UpgradeStatType::FoodProduction;
  int currentLevel = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerUpgradeStat, (), (type, currentLevel))

struct PlayerAgeInfo {
  /// The highest age index, not the number of ages.
  static constexpr int AGE_COUNT = 5;

  int currentTimeline = 0;
  int currentUnlockAge = 0;     // the player's own age
  int currentBattleAge = 0;     // the enemy age of the next campaign level
  int currentBossAge = 0;       // the highest dungeon level that may be chosen, from 0
  int currentAgeFightBoss = 0;  // the age whose army the player takes into the dungeon
  bool isWinMaxAge = false;     // the next timeline is open
  PhaseType currentPhaseType = PhaseType::None;
  std::vector<PlayerUnitUnlockStatus> unitUnlocked;  // by `TierType`
  std::vector<PlayerUpgradeStat> upgradeStats;       // by `UpgradeStatType`

  /// The stored record, or a new player's, which is not written before its first change.
  static PlayerAgeInfo Create();

  /// Records a campaign win. `phaseType` is the phase just won, `None` when phase levels are off.
  void Victory(int ageEnemy, PhaseType phaseType);
  void VictoryBoss(int enemyBossAge);
  /// Does nothing in the last age.
  void EvolveAge();
  void UnlockTimeline();
  /// Does not save.
  void ResetUnitAndUpgrade();
  void UnlockUnit(TierType tier);
  void UpgradeStat(UpgradeStatType type);

  bool IsUnlocked(TierType tier) const;
  int UpgradeLevel(UpgradeStatType type) const;
  bool IsFirstWinLevel(int level) const { return currentBattleAge == level + 1; }

  void Save() const;
};
BOOST_DESCRIBE_STRUCT(PlayerAgeInfo, (),
                      (currentTimeline, currentUnlockAge, currentBattleAge, currentBossAge,
                       currentAgeFightBoss, isWinMaxAge, currentPhaseType, unitUnlocked,
                       upgradeStats))
