/*
 * Gives access to the parts of the player's progress, creating each record on first request and
 * returning the same object from then on. Changes made through the returned references therefore
 * reach every other user. `GetBuffWithStat` combines the booster bonuses with the stone totals
 * into one factor for a stat.
 */
#include "model/player/player_model.h"

#include <stdexcept>

#include "framework/storage/stored_ranges.h"
#include "model/boosters/buff_form_booster.h"
#include "model/enum_table.h"
#include "model/stones/stone_data.h"

namespace {

/// What the boosters add to the stats that they raise.
struct BoosterBonus {
  float blessing = 0;
  float vip = 0;
};

/// Looks at every booster whatever the type, so that one call loads all their records.
BoosterBonus BonusFor(StoneBuffType type) {
  const BuffFormBooster& boosters = BuffFormBooster::Instance();
  const BoosterBonus health{boosters.HpBoosterValue(), boosters.VipHpBooster()};
  const BoosterBonus attack{boosters.AttackBoosterValue(), boosters.VipAttackBooster()};
  // `vip` stays 0, as the VIP level has no food bonus.
  const BoosterBonus food{boosters.FoodProductionBoosterValue()};
  switch (type) {
    case StoneBuffType::UnitHealth:
      return health;
    case StoneBuffType::UnitAttack:
      return attack;
    case StoneBuffType::FoodProduction:
      return food;
    case StoneBuffType::CoinGain:
    case StoneBuffType::BaseHealth:
      return {};
  }
  // Reached only by a number that is no enumerator, since the switch covers them all.
  throw std::out_of_range("type");
}

}  // namespace

PlayerAgeInfo& PlayerModel::PlayerAgeInfo() {
  auto& info = Instance()._ageInfo;
  // The `::` picks the record's type, which the accessor of the same name hides inside this class.
  if (!info) info = ::PlayerAgeInfo::Create();
  return *info;
}

PlayerKeyInfo& PlayerModel::PlayerKeyInfo() {
  auto& keys = Instance()._keyInfo;
  if (!keys) keys = ::PlayerKeyInfo::Create();
  return *keys;
}

PlayerGoldMultiply& PlayerModel::PlayerGoldMul() {
  auto& gold = Instance()._goldMultiply;
  if (!gold) gold = PlayerGoldMultiply::Create();
  return *gold;
}

PlayerModel::Currencies& PlayerModel::PlayerCurrencies() {
  if (_currencies.empty()) {
    for (const PlayerCurrencyType type : MembersOf<PlayerCurrencyType>()) {
      // The enumerator's name is part of the storage key, as in `s_c_key_Coin`, so renaming an
      // enumerator would lose the stored balance. The map's nodes do not move, which keeps the
      // references held by `Purse` valid.
      _currencies.try_emplace(type, fmt::format("s_c_key_{}", MemberName(type)), KRNumber::Zero(),
                              IsStoredAmount);
    }
  }
  return _currencies;
}

KRNumberVar& PlayerModel::PlayerCoin() {
  return Instance().PlayerCurrencies().at(PlayerCurrencyType::Coin);
}

KRNumberVar& PlayerModel::PlayerLeaf() {
  return Instance().PlayerCurrencies().at(PlayerCurrencyType::Gem);
}

IntVar& PlayerModel::PlayerBattleCount() { return Instance()._battleCount; }

bool PlayerModel::IsPlayLevel1() {
  return PlayerAgeInfo().currentTimeline == 0 && PlayerAgeInfo().currentBattleAge == 0;
}

float PlayerModel::GetBuffWithStat(StoneBuffType type) const {
  const BoosterBonus bonus = BonusFor(type);
  const float stonePercent = StoneData::GetInstance().GetTotalStoneBuffInfos().at(type).ToFloat();
  // Stones count in percent and boosters in fractions, hence the division. The bonuses add up and
  // do not multiply each other: 20 percent from stones, a blessing of 0.5 and a VIP bonus of 0.1
  // give 1 + 0.2 + 0.5 + 0.1 = 1.8.
  return 1 + stonePercent / 100 + bonus.blessing + bonus.vip;
}
