/*
 * Builds a unit's working stats in `_cachedStats` at the spawn and keeps them in step with the
 * air-drop bonuses afterwards. The template's list goes in first, the catalogue overwrites the
 * stats it names, and the side's bonuses come last. The factor put on each stat is remembered, so
 * that a later change of bonuses can replace it instead of stacking on it.
 */
#include "battle/units/base_character_stats.h"

#include <algorithm>
#include <utility>

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "model/ages/timeline_data.h"

void BaseCharacterStats::Init(TierType tier, const CharacterStatInfo& statInfo, TeamId team,
                              const StoneData* stoneData, bool isGolem) {
  _tierType = tier;
  _slowValue = 1;
  GenerateCachedStats();
  // Has to follow `GenerateCachedStats`, which would overwrite the catalogue's values.
  for (const BaseStat& stat : statInfo.stats) (*this)[stat.statType] = stat.Clone();

  if (team == TeamId::Player) {
    ApplyPlayerBonuses(stoneData, isGolem);
  } else {
    ApplyEnemyBonuses();
  }
}

void BaseCharacterStats::GenerateCachedStats() {
  for (const BaseStat& stat : characterStats) (*this)[stat.statType] = stat;
  _doubleStatUnits.clear();
  _previousBuffStats.fill(1);
  _timeStun = 0;
  _timeSpeedDown = 0;
}

void BaseCharacterStats::ApplyPlayerBonuses(const StoneData* stoneData, bool isGolem) {
  if (!isGolem) _doubleStatUnits = AirDropBuffStatsData::GetInstance().GetBuffNextUnit();
  for (BaseStat& stat : _cachedStats) {
    const float factor = AirDropFactor(stat.statType);
    stat.InitWithBuff(stoneData);
    stat *= factor;
    _previousBuffStats[IndexOf(stat.statType)] = factor;
  }
}

void BaseCharacterStats::ApplyEnemyBonuses() {
  for (BaseStat& stat : _cachedStats) stat.Init();
  (*this)[CharacterStatType::Health] *= AllTimelineData::GetInstance().GetCurrentHpConfigEnemy();
}

void BaseCharacterStats::OnReceiveBuffStats() {
  for (BaseStat& stat : _cachedStats) {
    const float factor = AirDropFactor(stat.statType);
    // `std::exchange` stores the new factor and hands over the old one: a stat that goes from 1.5
    // to 2 is updated with (1.5, 2).
    stat.UpdateByBuff(std::exchange(_previousBuffStats[IndexOf(stat.statType)], factor), factor);
  }
}

float BaseCharacterStats::AirDropFactor(CharacterStatType type) const {
  const auto own = std::ranges::find(_doubleStatUnits, type, &AirDropBuffInfo::buffStatType);
  const float base = own != _doubleStatUnits.end() ? own->buffValue : 1;
  // The two bonuses add up and do not multiply: a next-unit value of 2 and a tier value of 0.5
  // give 2.5.
  return base + AirDropBuffStatsData::GetInstance().GetBuffForTierUnit(_tierType, type);
}

void BaseCharacterStats::MakeSlowdown(float seconds, float slowValue) {
  _timeSpeedDown = seconds;
  _slowValue = slowValue;
}

void BaseCharacterStats::Generate() {
  characterStats.clear();
  for (int i = 0; i < CHARACTER_STAT_COUNT; ++i) {
    characterStats.push_back(BaseStat::Full(static_cast<CharacterStatType>(i), KRNumber::One()));
  }
}
