/*
 * Loads, changes and saves the record of the player's progress. `Create` fills in what a save
 * lacks, and the rules for wins, evolving and buying then change the fields and store the whole
 * record. The unit and upgrade lists keep one entry per enumerator in declared order, because
 * lookups use the enumerator's number as the index.
 */
#include "model/player/player_age_info.h"

#include <algorithm>

#include "framework/storage/saved_record.h"
#include "framework/storage/stored_ranges.h"
#include "model/enum_table.h"

namespace {

constexpr std::string_view KEY = "player_age";
constexpr int DUNGEON_ARMY_AGE = 3;

std::vector<PlayerUnitUnlockStatus> OnlyMelee() {
  std::vector<PlayerUnitUnlockStatus> units;
  for (const TierType tier : MembersOf<TierType>()) {
    units.push_back({tier, tier == TierType::Melee});
  }
  return units;
}

std::vector<PlayerUpgradeStat> NoUpgrades() {
  std::vector<PlayerUpgradeStat> upgrades;
  for (const UpgradeStatType type : MembersOf<UpgradeStatType>()) upgrades.push_back({type, 0});
  return upgrades;
}

// Both ends count, as `AGE_COUNT` is itself a valid index: 0 to 5.
bool IsAge(int age) { return age >= 0 && age <= PlayerAgeInfo::AGE_COUNT; }

/// An empty list is one that the save lacks; it is filled in after loading.
template <class Entry>
bool IsOnePerType(const std::vector<Entry>& list) {
  // Compares position by position, so a missing, repeated or misplaced type makes the save
  // invalid. This is what lets `IsUnlocked`, `UpgradeLevel` and `UpgradeStat` index by type.
  const auto types = MembersOf<decltype(Entry::type)>();
  return list.empty() || std::ranges::equal(list, types, {}, &Entry::type);
}

bool IsValid(const PlayerAgeInfo& info) {
  const auto isLevel = [](const PlayerUpgradeStat& stat) {
    return IsStoredLevel(stat.currentLevel);
  };
  return IsStoredLevel(info.currentTimeline) && IsStoredLevel(info.currentBossAge) &&
         IsAge(info.currentUnlockAge) && IsAge(info.currentBattleAge) &&
         IsAge(info.currentAgeFightBoss) && IsOnePerType(info.unitUnlocked) &&
         IsOnePerType(info.upgradeStats) && std::ranges::all_of(info.upgradeStats, isLevel);
}

// Must not be given `Phase_3`, which has no successor; `Victory` rules that out through
// `opensNextPhase`.
PhaseType After(PhaseType phase) { return static_cast<PhaseType>(static_cast<int>(phase) + 1); }

}  // namespace

PlayerAgeInfo PlayerAgeInfo::Create() {
  PlayerAgeInfo info;
  if (!LoadRecord(KEY, info, IsValid)) {
    info.currentAgeFightBoss = DUNGEON_ARMY_AGE;
    info.currentPhaseType = PhaseType::Phase_1;
  }
  // Runs for loaded records too, since `IsValid` lets empty lists pass and the `at` lookups would
  // throw on them.
  if (info.unitUnlocked.empty()) info.unitUnlocked = OnlyMelee();
  if (info.upgradeStats.empty()) info.upgradeStats = NoUpgrades();
  return info;
}

void PlayerAgeInfo::Victory(int ageEnemy, PhaseType phaseType) {
  // A win against an age that is already beaten changes nothing.
  if (ageEnemy < currentBattleAge) return;

  const bool opensNextPhase = phaseType == currentPhaseType && phaseType != PhaseType::Phase_3;
  // At the last age there is no further level to move to, so the win opens the next timeline
  // instead.
  if (currentBattleAge >= AGE_COUNT) {
    isWinMaxAge = true;
    if (opensNextPhase) currentPhaseType = After(phaseType);
  } else if (phaseType == PhaseType::Phase_3) {
    // For example, winning `Phase_3` at battle age 2 leads to age 3. A player of own age 4 meets
    // it in `Phase_3`, while one of own age 3 starts it at `Phase_1`.
    ++currentBattleAge;
    // An enemy that is behind the player's own age is fought at full strength straight away.
    const bool isBehind = currentBattleAge < currentUnlockAge;
    currentPhaseType = isBehind ? PhaseType::Phase_3 : PhaseType::Phase_1;
  } else if (phaseType == PhaseType::None) {
    ++currentBattleAge;
    currentPhaseType = PhaseType::Phase_1;
  } else if (opensNextPhase) {
    currentPhaseType = After(phaseType);
  } else {
    // The phase won is not the one that is due, so nothing has changed and nothing is saved.
    return;
  }
  Save();
}

void PlayerAgeInfo::VictoryBoss(int enemyBossAge) {
  // Only a win at the highest open level opens another: with `currentBossAge` 3, beating level 2
  // changes nothing and beating level 3 opens 4.
  if (enemyBossAge < currentBossAge) return;
  ++currentBossAge;
  Save();
}

void PlayerAgeInfo::EvolveAge() {
  if (currentUnlockAge >= AGE_COUNT) return;
  ++currentUnlockAge;
  currentBattleAge = 0;
  // The own age is now at least 1, so enemy age 0 is behind it and is fought at full strength, as
  // in `Victory`.
  currentPhaseType = PhaseType::Phase_3;
  ResetUnitAndUpgrade();
  Save();
}

void PlayerAgeInfo::UnlockTimeline() {
  ++currentTimeline;
  currentUnlockAge = 0;
  currentBattleAge = 0;
  // The next timeline has to be earned anew. Dungeon progress is left as it is.
  isWinMaxAge = false;
  ResetUnitAndUpgrade();
  Save();
}

void PlayerAgeInfo::ResetUnitAndUpgrade() {
  unitUnlocked = OnlyMelee();
  upgradeStats = NoUpgrades();
}

void PlayerAgeInfo::UnlockUnit(TierType tier) {
  for (PlayerUnitUnlockStatus& unit : unitUnlocked) {
    if (unit.type == tier) unit.isUnlocked = true;
  }
  Save();
}

void PlayerAgeInfo::UpgradeStat(UpgradeStatType type) {
  ++upgradeStats.at(static_cast<int>(type)).currentLevel;
  Save();
}

bool PlayerAgeInfo::IsUnlocked(TierType tier) const {
  return unitUnlocked.at(static_cast<int>(tier)).isUnlocked;
}

int PlayerAgeInfo::UpgradeLevel(UpgradeStatType type) const {
  return upgradeStats.at(static_cast<int>(type)).currentLevel;
}

void PlayerAgeInfo::Save() const { SaveRecord(KEY, *this); }
