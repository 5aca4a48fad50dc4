/// The stats of a unit. The catalogue's are never changed: a unit in battle works on copies.
#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "framework/numbers/kr_number.h"
#include "platform/json/json.h"

class StoneData;

enum class CharacterStatType { Health, Damage, MoveSpeed, AttackSpeed, AttackRange, DropCoin };
BOOST_DESCRIBE_ENUM(CharacterStatType, Health, Damage, MoveSpeed, AttackSpeed, AttackRange,
                    DropCoin)
inline constexpr int CHARACTER_STAT_COUNT = 6;

struct BaseStat {
  CharacterStatType statType = CharacterStatType::Health;
  KRNumber initValue;     // the maximum
  KRNumber currentValue;  // for health, what remains of it

  /// A stat at its maximum.
  static BaseStat Full(CharacterStatType type, KRNumber value) { return {type, value, value}; }

  BaseStat Clone() const { return *this; }
  void Init() { currentValue = initValue; }
  /// Fills the stat, after raising health, damage and coin drop by the player's multipliers. Those
  /// always come from the run's own stones, so the argument may be null.
  void InitWithBuff(const StoneData* stoneData = nullptr);
  /// Moves the maximum from one buff factor to another. Damage taken stays taken.
  void UpdateByBuff(float prev, float next);
  /// Scales both values.
  BaseStat& operator*=(float factor);
};

struct CharacterStatInfo {
  std::vector<BaseStat> stats;

  /// Throws `std::out_of_range` when the list lacks the stat.
  BaseStat& Get(CharacterStatType type);
  const BaseStat& Get(CharacterStatType type) const;

  CharacterStatInfo Clone() const { return *this; }
  /// Scales health, damage and coin drop.
  void UpdateWithScale(float scale);
  /// A designer's starting point: health 1 and damage 1.
  void Generate();
};

/// A catalogue writes a stat list as `{"Health": 10, "Damage": 3, ...}`, with all six stats.
template <>
struct JsonCodec<CharacterStatInfo> {
  static void Read(const Json& json, CharacterStatInfo& info);
};
