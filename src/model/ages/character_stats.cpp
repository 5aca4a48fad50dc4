/*
 * Scales the stats of a unit by the player's buffs. One mapping from stat to stone buff decides
 * which stats grow: health, damage and coin drop do, while speeds and range keep their values,
 * both when a single stat is filled and when a whole list is scaled.
 */
#include "model/ages/character_stats.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "model/enum_table.h"
#include "model/player/player_model.h"

namespace {

/// The stats that grow with a unit's power are those that a stone can raise.
std::optional<StoneBuffType> BuffOf(CharacterStatType statType) {
  switch (statType) {
    case CharacterStatType::Health:
      return StoneBuffType::UnitHealth;
    case CharacterStatType::Damage:
      return StoneBuffType::UnitAttack;
    case CharacterStatType::DropCoin:
      return StoneBuffType::CoinGain;
    case CharacterStatType::MoveSpeed:
    case CharacterStatType::AttackSpeed:
    case CharacterStatType::AttackRange:
      return std::nullopt;
  }
  throw std::out_of_range("statType");
}

// The constness of the list carries over to the result, so both `Get` overloads share this search.
auto& Find(auto& stats, CharacterStatType type) {
  const auto stat = std::ranges::find(stats, type, &BaseStat::statType);
  if (stat == stats.end()) throw std::out_of_range(fmt::format("no {} stat", MemberName(type)));
  return *stat;
}

}  // namespace

void BaseStat::InitWithBuff(const StoneData* /*stoneData*/) {
  if (const auto buff = BuffOf(statType)) {
    // Multiplies the maximum in place, so a second call on the same stat would apply the factor
    // twice.
    initValue *= PlayerModel::Instance().GetBuffWithStat(*buff);
  }
  Init();
}

void BaseStat::UpdateByBuff(float prev, float next) {
  // With 70 of 100 left, going from factor 1 to 1.5 gives 150 - 30 = 120. `prev` must not be 0.
  const KRNumber lost = initValue - currentValue;
  initValue = initValue / prev * next;
  currentValue = initValue - lost;
  // A falling factor can leave less than the loss: 10 of 150 back at 100 would be -40, so it stops
  // at 0.
  if (currentValue <= KRNumber::Zero()) currentValue = KRNumber::Zero();
}

BaseStat& BaseStat::operator*=(float factor) {
  currentValue *= factor;
  initValue *= factor;
  return *this;
}

BaseStat& CharacterStatInfo::Get(CharacterStatType type) { return Find(stats, type); }

const BaseStat& CharacterStatInfo::Get(CharacterStatType type) const { return Find(stats, type); }

void CharacterStatInfo::UpdateWithScale(float scale) {
  for (BaseStat& stat : stats) {
    if (BuffOf(stat.statType)) stat *= scale;
  }
}

void CharacterStatInfo::Generate() {
  stats = {BaseStat::Full(CharacterStatType::Health, KRNumber::One()),
           BaseStat::Full(CharacterStatType::Damage, KRNumber::One())};
}

void JsonCodec<CharacterStatInfo>::Read(const Json& json, CharacterStatInfo& info) {
  info.stats = ReadEnumTable<CharacterStatType, KRNumber>(json, BaseStat::Full);
}
