/*
 * Answers what the blessings and the VIP level add right now by asking the `BoosterData` singleton
 * on every call, so nothing is cached here. While the component is enabled it listens for
 * completed rewarded ads and adds one VIP card for each. The battle's start and stop calls pass
 * straight through to the same singleton.
 */
#include "model/boosters/buff_form_booster.h"

#include "framework/signals/game_signal.h"

namespace {

struct UpdateSignal : TypedSignal<> {};

BlessingItem& Blessing(BoosterType type) { return BoosterData::GetInstance().Blessing(type); }

BoosterItemVip& Vip() { return BoosterData::GetInstance().boosterItemVip; }

// An unused blessing counts as 0, so callers can add the result without checking first.
float BonusOf(BoosterType type) { return Blessing(type).IsUsing() ? Blessing(type).GetBuff() : 0; }

}  // namespace

TypedSignal<>& BuffFormBooster::OnUpdateBooster() { return PerRun<UpdateSignal>(); }

// The leading `::` is needed because this method hides the class of the same name inside
// `BuffFormBooster`.
BoosterData& BuffFormBooster::BoosterData() const { return ::BoosterData::GetInstance(); }

bool BuffFormBooster::IsXFoodFormBlessing() const { return Blessing(BoosterType::Food).IsUsing(); }

bool BuffFormBooster::IsXAttackFormBlessing() const {
  return Blessing(BoosterType::Attack).IsUsing();
}

bool BuffFormBooster::IsXHpFormBlessing() const { return Blessing(BoosterType::Hp).IsUsing(); }

bool BuffFormBooster::IsXFormBoosterVip() const { return Vip().PlayerBoosterItemInfoVip().isUsing; }

float BuffFormBooster::FoodProductionBoosterValue() const { return BonusOf(BoosterType::Food); }

float BuffFormBooster::AttackBoosterValue() const { return BonusOf(BoosterType::Attack); }

float BuffFormBooster::HpBoosterValue() const { return BonusOf(BoosterType::Hp); }

float BuffFormBooster::VipAttackBooster() const {
  return IsXFormBoosterVip() ? Vip().GetBuffDmg() : 0;
}

float BuffFormBooster::VipHpBooster() const { return IsXFormBoosterVip() ? Vip().GetBuffHp() : 0; }

void BuffFormBooster::StartUseBlessing() { BoosterData().StartUseBlessing(); }

void BuffFormBooster::StopUseBlessing() { BoosterData().StopUseBlessing(); }

void BuffFormBooster::OnEnable() {
  GameSignal::Ads().OnWatchRewardAdsComplete.AddListener(this, &BuffFormBooster::AddVipCard);
}

void BuffFormBooster::OnDisable() {
  // Has to name the same object and method as `OnEnable`, or the signal would keep its listener
  // after the component is disabled.
  GameSignal::Ads().OnWatchRewardAdsComplete.RemoveListener(this, &BuffFormBooster::AddVipCard);
}

void BuffFormBooster::AddVipCard() { Vip().Add(1); }
