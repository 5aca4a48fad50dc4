/*
 * Raises a signal when the popup closes, and the button that carries the dot listens to it while
 * enabled. That is how the dot goes out after a free use in the popup.
 */
#include "lobby/boosters/booster_popup.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "model/boosters/booster_data.h"

namespace {

// A type of its own gives `PerRun` a signal that is not shared with other argument-free ones.
struct CloseSignal : TypedSignal<> {};

}  // namespace

TypedSignal<>& BoosterPopup::OnCloseBoosterPopup() { return PerRun<CloseSignal>(); }

void BoosterPopup::Start() { closeBtn->onClick.AddListener(this, &BoosterPopup::Close); }

void BoosterPopup::OnClose(std::function<void()> onComplete) {
  UIPopupBase::OnClose(std::move(onComplete));
  OnCloseBoosterPopup().Dispatch();
}

void BoosterButton::OnEnable() {
  BoosterPopup::OnCloseBoosterPopup().AddListener(this, &BoosterButton::ShowViews);
  // Catches up with whatever changed while the button was disabled and not listening.
  ShowViews();
}

void BoosterButton::OnDisable() { BoosterPopup::OnCloseBoosterPopup().RemoveListeners(this); }

void BoosterButton::ShowViews() {
  const auto isFree = [](const BlessingItem& blessing) {
    return blessing.PlayerBoosterItemInfo().IsHasFreeBooster();
  };
  // One waiting free use is enough to light the dot; with no blessings it stays dark.
  notifyGo->SetActive(std::ranges::any_of(BoosterData::GetInstance().boosterItems, isFree));
}
