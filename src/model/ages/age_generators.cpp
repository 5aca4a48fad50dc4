// The designers' starting values for the catalogue of ages. The running game calls none of this.

#include <array>
#include <cmath>

#include "model/ages/timeline_data.h"

namespace {

// From each age to the next.
constexpr double POWER_GROWTH = 3;
// Prices outgrow power: after two ages they are 64 times the first, while health and damage are 9
// times.
constexpr double PRICE_GROWTH = 8;
constexpr float ATTACK_SPEED_STEP = 0.1f;
constexpr int FOOD_START_STEP = 2;

// In the first age.
constexpr int ENEMY_CRYSTAL_HEALTH = 500;
constexpr int PLAYER_CRYSTAL_HEALTH = 2;
constexpr int EVOLVE_COST = 2000;  // of leaving it
constexpr int BOSS_HEALTH = 116;
constexpr int BOSS_DAMAGE = 13;
constexpr int BOSS_DROP_COIN = 580;
constexpr float BOSS_MOVE_SPEED = 0.35f;

// One unit's values in the first age. The meat cost rises by adding its step for each age; the
// other values are multiplied.
struct TierValues {
  int health;
  int damage;
  int unlockPrice;
  int dropCoin;
  int meatCost;
  int meatCostStep;
};
// The rows follow the order of an age's characters, which SetHealth matches by index.
constexpr std::array<TierValues, TIER_COUNT> TIERS{{
    {10, 3, 0, 12, 3, 2},
    {3, 3, 150, 16, 5, 3},
    {45, 7, 400, 20, 7, 5},
}};

// Age counts from 0, which gives the first value itself; 500 with growth 3 becomes 4500 at age 2.
KRNumber Grown(int first, double growth, int age) {
  return KRNumber(first * std::pow(growth, age));
}

// Linear, not compounded: age 3 gives 1.3.
BaseStat AttackSpeedAt(int age) {
  const KRNumber speed(1 + ATTACK_SPEED_STEP * static_cast<float>(age));
  return BaseStat::Full(CharacterStatType::AttackSpeed, speed);
}

// The third row at age 2 gives health 45 * 9 = 405, damage 63, dropped coins 20 * 64 = 1280, meat
// cost 7 + 5 * 2 = 17 and unlock price 25600. An unlock price of 0 stays 0 in every age.
void SetUnit(GenesisUnit& unit, const TierValues& first, int age) {
  using enum CharacterStatType;
  unit.statInfo.stats = {BaseStat::Full(Health, Grown(first.health, POWER_GROWTH, age)),
                         BaseStat::Full(Damage, Grown(first.damage, POWER_GROWTH, age)),
                         AttackSpeedAt(age),
                         BaseStat::Full(DropCoin, Grown(first.dropCoin, PRICE_GROWTH, age))};
  unit.meatCost = first.meatCost + first.meatCostStep * age;
  unit.unlockPrice = Grown(first.unlockPrice, PRICE_GROWTH, age);
}

}  // namespace

// Overwrites crystal health, evolve cost, starting food and the units of each age, not health
// alone. Bosses are left to GenerateBossData.
void TimelineData::SetHealth() {
  for (int index = 0; index < std::ssize(ages); ++index) {
    GenesisData& age = ages[index];
    age.enemyCrystalBaseHealth = Grown(ENEMY_CRYSTAL_HEALTH, POWER_GROWTH, index);
    age.playerCrystalBaseHealth = Grown(PLAYER_CRYSTAL_HEALTH, POWER_GROWTH, index);
    // The first age costs nothing to reach. The power is one less than the index, so the second
    // age costs 2000 and the third 16000.
    age.evolveCost = index == 0 ? KRNumber::Zero() : Grown(EVOLVE_COST, PRICE_GROWTH, index - 1);
    age.foodStart = FOOD_START_STEP * index;
    for (std::size_t tier = 0; tier < age.characters.size(); ++tier) {
      // at() throws if an age has more characters than TIERS has rows.
      SetUnit(age.characters[tier], TIERS.at(tier), index);
    }
  }
}

void GenesisData::GenerateBossStats(int age) {
  using enum CharacterStatType;
  // The boss's coins grow at the rate of its health, 580, 1740, 5220, unlike those of the units,
  // which grow with prices. Its move speed is the same in every age.
  bossUnit.statInfo.stats = {BaseStat::Full(Health, Grown(BOSS_HEALTH, POWER_GROWTH, age)),
                             BaseStat::Full(Damage, Grown(BOSS_DAMAGE, POWER_GROWTH, age)),
                             BaseStat::Full(DropCoin, Grown(BOSS_DROP_COIN, POWER_GROWTH, age)),
                             AttackSpeedAt(age),
                             BaseStat::Full(MoveSpeed, KRNumber(BOSS_MOVE_SPEED))};
}

void AllTimelineData::GenerateBossData() {
  for (TimelineData& timeline : timelineDataLst) {
    for (int age = 0; age < std::ssize(timeline.ages); ++age) {
      // The index restarts in each timeline, so bosses at the same position in different timelines
      // get equal stats.
      timeline.ages[age].GenerateBossStats(age);
    }
  }
}
