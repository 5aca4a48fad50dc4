/*
 * Words a buff by its type: Effect picks the sentence and fills in the value, the stat or the
 * unit's name, and BuffEffectText adds the duration if there is one.
 */
#include "battle/popups/buff_effect_text.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "battle/air_drops/air_drop_buff_info.h"
#include "model/ages/timeline_data.h"

namespace {

// Indexed by the number of the buff's stat type, so the order has to follow that enum.
constexpr std::array STAT_NAMES{"health", "damage", "speed", "attack speed", "range", "coins"};

// Rounds, because a cut would lose a percent: 1 - 0.8f comes to about 19.999998 percent, which has
// to read 20.
long Percent(float share) { return std::lround(share * 100); }

std::string Effect(const AirDropBuffInfo& row) {
  const float value = row.buffValue;
  // Looked up for every type, even one whose text names no stat; at() throws if the number is
  // outside the table.
  const char* stat = STAT_NAMES.at(static_cast<int>(row.buffStatType));
  const std::string& unit = AllTimelineData::GetInstance().PlayerAge().Unit(row.tierType).unitName;
  switch (row.buffType) {
    case AirDropBuffType::NextUnit:
      return fmt::format("Next unit: x{} {}", value, stat);
    case AirDropBuffType::BuffTier:
      return fmt::format("{}: +{}% {}", unit, Percent(value), stat);
    case AirDropBuffType::BuffAllUnit:
      return fmt::format("All units: +{}% {}", Percent(value), stat);
    case AirDropBuffType::GainUnit:
      return fmt::format("Free {}", unit);
    case AirDropBuffType::GoldEarnX2:
      return fmt::format("x{} coins", value);
    case AirDropBuffType::FoodEarnX2:
      return fmt::format("x{} food", value);
    case AirDropBuffType::NextFreeUnitCost:
      return "Next unit is free";
    case AirDropBuffType::DoubleNextUnit:
      return "Next unit comes twice";
    case AirDropBuffType::AttackSpeedBuff:
      // The value is a factor here: 1.5 reads as +50%, and below, 0.8 reads as 20% less damage.
      return fmt::format("+{}% attack speed", Percent(value - 1));
    case AirDropBuffType::ReduceDamage:
      return fmt::format("Take {}% less damage", Percent(1 - value));
    case AirDropBuffType::EarnPercentGold:
      return fmt::format("+{}% of the coins won so far", Percent(value));
  }
  return {};
}

}  // namespace

std::string BuffEffectText(const AirDropBuffInfo& row) {
  return row.timeBuff > 0 ? fmt::format("{} for {}s", Effect(row), row.timeBuff) : Effect(row);
}
