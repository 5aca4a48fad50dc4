/*
 * Ties each kind of quest to the game signal that feeds it, and works out its target for an age.
 * While a quest is registered, its handler passes an amount to `Count`, after leaving out the
 * events that do not belong to it. Registering starts by removing the quest's own listeners, so a
 * repeated call does not leave two of them counting the same event.
 */
#include "lobby/quests/quest_kinds.h"

#include <array>

#include "battle/units/base_character.h"
#include "framework/signals/game_signal.h"
#include "model/ages/genesis_data.h"

namespace {

// The targets in the first age.
constexpr int COINS = 128;
constexpr int ENEMIES = 14;
constexpr int FOOD = 52;
constexpr int UNITS = 11;
constexpr std::array<int, TIER_COUNT> UNITS_OF_TIER{16, 11, 4};
constexpr int ADS = 5;

}  // namespace

void CollectCoinQuest::RegisterHandler() {
  UnRegisterHandler();
  GameSignal::Battle().OnCollectCoinFromUnit.AddListener(this, &CollectCoinQuest::OnCollectCoin);
}

void CollectCoinQuest::UnRegisterHandler() {
  GameSignal::Battle().OnCollectCoinFromUnit.RemoveListeners(this);
}

// The target doubles with each age: 128 in age 0, 256 in age 1, 1024 in age 3. `age` must not be
// negative, and from 24 on the result no longer fits a 32-bit `int`.
int CollectCoinQuest::TargetAt(int age) const { return COINS << age; }

void DefeatEnemyQuest::RegisterHandler() {
  UnRegisterHandler();
  GameSignal::Battle().OnCharacterDie.AddListener(this, &DefeatEnemyQuest::OnCharacterDie);
}

void DefeatEnemyQuest::UnRegisterHandler() {
  GameSignal::Battle().OnCharacterDie.RemoveListeners(this);
}

int DefeatEnemyQuest::TargetAt(int age) const { return ENEMIES + age; }

void DefeatEnemyQuest::OnCharacterDie(BaseCharacter& unit) {
  // Deaths in any other team are passed over.
  if (unit.teamId == TeamId::Enemy) Count(KRNumber::One());
}

void ProduceFoodQuest::RegisterHandler() {
  UnRegisterHandler();
  GameSignal::Battle().OnProduceFood.AddListener(this, &ProduceFoodQuest::OnProduceFood);
}

void ProduceFoodQuest::UnRegisterHandler() {
  GameSignal::Battle().OnProduceFood.RemoveListeners(this);
}

// Two more for each age: 52, 54, 56.
int ProduceFoodQuest::TargetAt(int age) const { return FOOD + 2 * age; }

void SpawnUnitQuest::RegisterHandler() {
  UnRegisterHandler();
  GameSignal::Battle().OnSpawnUnit.AddListener(this, &SpawnUnitQuest::OnSpawnUnit);
}

void SpawnUnitQuest::UnRegisterHandler() { GameSignal::Battle().OnSpawnUnit.RemoveListeners(this); }

int SpawnUnitQuest::TargetAt(int age) const {
  // The table is read by the number behind `tierType`, and `at` throws for a tier outside it. In
  // age 2 a quest for all units asks for 11 + 2 = 13, and one for the tier numbered 0 asks for 16
  // + 2 = 18.
  return (isAllUnit ? UNITS : UNITS_OF_TIER.at(static_cast<int>(tierType))) + age;
}

std::string SpawnUnitQuest::QuestDescription() const {
  if (isAllUnit) return Describe("Spawn Units");
  // Tiers are numbered from 0 in the code and from 1 for the player.
  const int tierNumber = static_cast<int>(tierType) + 1;
  return Describe(fmt::format("Spawn <color=yellow>Tier {} Unit</color>", tierNumber));
}

void SpawnUnitQuest::OnSpawnUnit(const GenesisUnit& unit) {
  // With `isAllUnit` set, `tierType` has no say.
  if (isAllUnit || unit.unitTier == tierType) Count(KRNumber::One());
}

void WatchAdsQuest::RegisterHandler() {
  UnRegisterHandler();
  GameSignal::Ads().OnWatchRewardAdsComplete.AddListener(this, &WatchAdsQuest::OnWatchAdsComplete);
}

void WatchAdsQuest::UnRegisterHandler() {
  GameSignal::Ads().OnWatchRewardAdsComplete.RemoveListeners(this);
}

int WatchAdsQuest::TargetAt(int) const { return ADS; }
