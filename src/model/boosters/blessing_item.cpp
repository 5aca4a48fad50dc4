#include "model/boosters/blessing_item.h"

#include <algorithm>

#include "framework/signals/game_signal.h"
#include "model/boosters/buff_form_booster.h"
#include "model/model_links.h"

PlayerInfoBoosterItem& BlessingItem::PlayerBoosterItemInfo() const {
  if (!_playerInfo) {
    _playerInfo = PlayerInfoBoosterItem::Create(boosterType, listExpNeedUpgrade, durationEffectUse);
  }
  return *_playerInfo;
}

float BlessingItem::GetBuff() const {
  return baseBlessing + multiplier * static_cast<float>(PlayerBoosterItemInfo().currentLevel - 1);
}

std::string BlessingItem::GetBuffString() const {
  if (boosterType == BoosterType::Food) return fmt::format("+{:g}", GetBuff());
  return fmt::format("{:g}%", GetBuff() * 100);
}

void BlessingItem::Add(int count) { PlayerBoosterItemInfo().AddItem(count); }

void BlessingItem::Use() {
  if (IsUsing()) return;
  UnlockUseBlessing();
  // Once a battle has its result, its blessings have stopped; this one waits for the next battle.
  if (ModelLinks::Current().isFighting()) {
    StartUseBlessing();
    GameSignal::Battle().OnMeatProductionFormBooster.Dispatch();
  }
  Add(1);
  BoosterData::GetInstance().SettingStatusBoosterVip();
  BuffFormBooster::OnUpdateBooster().Dispatch();
}

void BlessingItem::UnlockUseBlessing() { PlayerBoosterItemInfo().SetIsUsing(true); }

void BlessingItem::StartUseBlessing() {
  // Starting a running timer would give it its whole time again.
  if (IsUsing() && !Timer().Running()) Timer().StartTimer();
}

void BlessingItem::StopUseBlessing() {
  if (!IsUsing()) return;
  // Time spent in the background since the last step is not in the record yet.
  StoreTimeLeft(Timer().StopTimer().timeLeft);
}

KRTimer& BlessingItem::Timer() {
  if (!_timer) {
    const float seconds = IsUsing() ? PlayerBoosterItemInfo().durationBlessing : durationEffectUse;
    _timer = std::make_unique<KRTimer>(seconds);
    _timer->AddCallbackForEveryStep([this](float secondsLeft) { StoreTimeLeft(secondsLeft); });
    _timer->AddCompleteEvent([this] { End(); });
  }
  return *_timer;
}

void BlessingItem::AddActonTimer(std::function<void()> onComplete,
                                 std::function<void(float)> onStep) {
  _onComplete = std::move(onComplete);
  _onStep = std::move(onStep);
}

void BlessingItem::InitTimer() {
  Timer().countTime = durationEffectUse;
  Timer().StopTimer().ResetTimer();
  PlayerBoosterItemInfo().UpdateDurationEffect(durationEffectUse);
}

// A watcher is called through a copy, since it may replace itself.

void BlessingItem::StoreTimeLeft(float secondsLeft) {
  secondsLeft = std::max(secondsLeft, 0.f);
  PlayerBoosterItemInfo().UpdateDurationEffect(secondsLeft);
  if (const auto watcher = _onStep) watcher(secondsLeft);
}

void BlessingItem::End() {
  PlayerBoosterItemInfo().SetIsUsing(false);
  InitTimer();
  BoosterData::GetInstance().SettingStatusBoosterVip();
  GameSignal::UI().OnBlessingVip.Dispatch();
  GameSignal::Battle().OnMeatProductionFormBooster.Dispatch();
  if (const auto watcher = _onComplete) watcher();
}
