/*
 * Works out what an air-drop row offers now and applies a claimed buff to the battle. Four of the
 * buff types have a factor in AirDropModel: Active writes it and Restore puts back 1, while the
 * other types change nothing there.
 */
#include "battle/air_drops/air_drop_buff_info.h"

#include <array>

#include "battle/air_drops/air_drop_model.h"
#include "model/ages/timeline_data.h"

namespace {

/// By tier: the seconds of battle for each further free unit.
constexpr std::array<float, TIER_COUNT> SECONDS_PER_EXTRA_UNIT{30, 40, 60};

void SetFactor(AirDropBuffType type, float factor) {
  AirDropModel& model = AirDropModel::Current();
  if (type == AirDropBuffType::GoldEarnX2) model.goldEarn = factor;
  if (type == AirDropBuffType::FoodEarnX2) model.foodEarn = factor;
  if (type == AirDropBuffType::AttackSpeedBuff) model.speedAttackBuff = factor;
  if (type == AirDropBuffType::ReduceDamage) model.damageReductionBuff = factor;
}

}  // namespace

bool AirDropBuffInfo::IgnoreInBossMode() const {
  return buffType == AirDropBuffType::GoldEarnX2 || buffType == AirDropBuffType::EarnPercentGold;
}

// With a base of 1 and 30 seconds a unit, 95 seconds of battle give 1 + 3 = 4, since the fraction
// is cut off.
int AirDropBuffInfo::GetSpawnGainUnit() const {
  const float secondsPerUnit = SECONDS_PER_EXTRA_UNIT.at(static_cast<int>(tierType));
  return baseSpawnCount +
         static_cast<int>(AirDropModel::Current().totalBattleTime / secondsPerUnit);
}

Sprite AirDropBuffInfo::GetTierSprite() const {
  if (buffType != AirDropBuffType::GainUnit && buffType != AirDropBuffType::BuffTier) return {};
  return AllTimelineData::GetInstance().PlayerAge().Unit(tierType).unitIcon;
}

std::string AirDropBuffInfo::GetDescription() const {
  return buffType == AirDropBuffType::GainUnit ? fmt::format("+{} Unit", GetSpawnGainUnit()) : "";
}

PlayerAirDropBuffInfo PlayerAirDropBuffInfo::FromRow(const AirDropBuffInfo& row) {
  return {.buffIndex = row.buffIndex,
          .buffType = row.buffType,
          .timeUntilDisappear = row.timeBuff,
          .buffValue = row.buffValue,
          .isForeverTime = row.timeBuff <= 0};
}

void PlayerAirDropBuffInfo::Active() const { SetFactor(buffType, buffValue); }

void PlayerAirDropBuffInfo::Restore() const { SetFactor(buffType, 1); }

void PlayerAirDropBuffInfo::AddStack(const AirDropBuffInfo& row) {
  if (!row.stackAble) return;
  ++stackCount;
  // Worked out from the row and not from the old value: a row's 1.5 gives 3 with two stacks and
  // 4.5 with three.
  buffValue = row.buffValue * static_cast<float>(stackCount);
  timeUntilDisappear = row.timeBuff;
  // Without this the model would keep the factor of the smaller stack.
  Active();
}
