/// The stats of one unit in one life, with its stun and slow timers. Every spawn starts from fresh
/// copies of the catalogue's stats and adds the bonuses of its side.
#pragma once

#include <array>
#include <vector>

#include "battle/air_drops/air_drop_buff_info.h"
#include "battle/units/target_able.h"
#include "model/ages/character_stats.h"
#include "model/player/progress_types.h"

class BaseCharacterStats {
 public:
  /// The template's list, with all six stats: the defaults for what the catalogue leaves out.
  std::vector<BaseStat> characterStats;

  BaseStat& operator[](CharacterStatType type) { return _cachedStats[IndexOf(type)]; }
  const BaseStat& operator[](CharacterStatType type) const { return _cachedStats[IndexOf(type)]; }

  /// A player's unit other than the golem uses up the waiting next-unit buffs.
  void Init(TierType tier, const CharacterStatInfo& statInfo, TeamId team,
            const StoneData* stoneData, bool isGolem);
  /// Back to the template's list, without buffs or timers.
  void GenerateCachedStats();
  /// Catches up with the air-drop bonuses now in force. Damage taken stays taken.
  void OnReceiveBuffStats();
  bool IsBuffNextUnit() const { return !_doubleStatUnits.empty(); }

  // The timers are seconds of battle time left.

  float TimeStun() const { return _timeStun; }
  void SetTimeStun(float seconds) { _timeStun = seconds; }
  float TimeSlowDown() const { return _timeSpeedDown; }
  void SetTimeSlowDown(float seconds) { _timeSpeedDown = seconds; }
  /// The factor on the walking speed.
  float SlowValue() const { return _timeSpeedDown > 0 ? _slowValue : 1; }
  void MakeStun(float seconds) { _timeStun = seconds; }
  void MakeSlowdown(float seconds, float slowValue);

  /// A designer's starting point: every stat of the template is 1.
  void Generate();

 private:
  static constexpr std::size_t IndexOf(CharacterStatType type) {
    return static_cast<std::size_t>(type);
  }

  void ApplyPlayerBonuses(const StoneData* stoneData, bool isGolem);
  void ApplyEnemyBonuses();
  float AirDropFactor(CharacterStatType type) const;

  std::array<BaseStat, CHARACTER_STAT_COUNT> _cachedStats;
  AirDropBuffs _doubleStatUnits;  // the next-unit buffs taken at the spawn
  TierType _tierType = TierType::Melee;
  std::array<float, CHARACTER_STAT_COUNT> _previousBuffStats{};  // the air-drop factors in force
  float _timeStun = 0;
  float _timeSpeedDown = 0;
  float _slowValue = 1;
};
