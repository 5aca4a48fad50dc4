/*
 * Shows the food count with its progress bar, and lets two buttons pay out food. The amount is
 * fixed by Offer when a button is set up, and Pay later sends it as a signal, so the buttons never
 * touch the food store themselves.
 */
#include "battle/hud/food_widgets.h"

#include "battle/control/battle_controller.h"
#include "battle/modes/meat_status.h"
#include "battle/screen/rewarded_ad.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/numbers/saturate.h"
#include "framework/signals/game_signal.h"

void MeatProdutionUI::OnEnable() {
  GameSignal::Battle().OnUpdateMeat.AddListener(this, &MeatProdutionUI::OnUpdateMeat);
  Init();
}

void MeatProdutionUI::OnDisable() { GameSignal::Battle().OnUpdateMeat.RemoveListeners(this); }

// Feeds in a default status, so the counter shows something before the first update arrives.
void MeatProdutionUI::Init() { OnUpdateMeat({}); }

void MeatProdutionUI::OnUpdateMeat(const MeatStatus& status) {
  currentMeatTxt->SetText(std::to_string(SaturateTo<int>(status.currentMeat)));
  progressIm->SetLocalScale({Clamp01(status.progress), 1});
}

void MeatRewardButton::Offer(int food) {
  _meatValue = food;
  meatRewardTxt->SetText(std::to_string(food));
}

void MeatRewardButton::Pay() const {
  // Checked at the moment of payment, because the fight may have ended while the ad was playing.
  if (BattleController::IsFighting()) GameSignal::Battle().OnRewardFoodByAds.Dispatch(_meatValue);
}

void MeatAdsButton::Start() {
  meatBtn->onClick.AddListener(this, &MeatAdsButton::ShowVideoToAdsMeat);
}

void MeatAdsButton::ShowViews(int food) {
  GetNode().SetActive(true);
  Offer(food);
}

void MeatAdsButton::ShowVideoToAdsMeat() {
  // Checked before the ad too, so that nobody watches one that could no longer pay.
  if (!BattleController::IsFighting()) return;
  ShowRewardedAd(this, "rew_add_meat", [this] { Pay(); });
}

void FreeMeatButton::Start() { meatBtn->onClick.AddListener(this, &FreeMeatButton::FreeAddMeat); }

void FreeMeatButton::ShowViews(int food) {
  Offer(food);
  GetNode().SetActive(false);
}

void FreeMeatButton::FreeAddMeat() {
  Pay();
  // Hides itself after the click, so each offer pays at most once.
  GetNode().SetActive(false);
}
