/*
 * Shows the VIP level, its two buffs and its card progress, both on the card in the booster popup
 * and in a detail popup. The two share `VipSummary` for the drawing. The card redraws itself on
 * signals while enabled; the detail popup is filled when it is opened.
 */
#include "lobby/boosters/booster_vip_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/signals/game_signal.h"
#include "lobby/effects/level_bar.h"
#include "model/boosters/buff_form_booster.h"
#include "services/analytics/firebase_utils.h"

void VipSummary::ShowSummary(const BoosterItemVip& vip) {
  levelText->SetText(fmt::format("VIP {}", vip.PlayerBoosterItemInfoVip().currentLevel));
  infoText->SetText(vip.GetBuffStringDmg() + "\n" + vip.GetBuffStringHp());
  SetFillProcess(vip);
}

void VipSummary::SetFillProcess(const BoosterItemVip& vip) {
  ShowCardProgress(*fill, *processText, vip.PlayerBoosterItemInfoVip());
}

void BoosterVipUI::OnEnable() {
  // Draws at once, since signals raised while the card was disabled were not heard.
  Init();
  GameSignal::UI().OnBlessingVip.AddListener(this, &BoosterVipUI::Init);
  BuffFormBooster::OnUpdateBooster().AddListener(this, &BoosterVipUI::Init);
  // An ad gives its VIP card after its reward, and so after the signal above.
  GameSignal::Ads().OnWatchRewardAdsComplete.AddListener(this, &BoosterVipUI::Init);
}

// Removes each listener that `OnEnable` adds, so that enabling the card again does not register it
// twice.
void BoosterVipUI::OnDisable() {
  GameSignal::UI().OnBlessingVip.RemoveListeners(this);
  BuffFormBooster::OnUpdateBooster().RemoveListeners(this);
  GameSignal::Ads().OnWatchRewardAdsComplete.RemoveListeners(this);
}

void BoosterVipUI::OnOpenBoosterVipUIDetail() {
  // The popup opens asynchronously and the callback holds a reference, not a copy, so the VIP item
  // must still exist when it runs. The click is logged without waiting for that.
  BoosterVipUIDetail::OpenViewAsync(
      [&vip = boosterItemVip](BoosterVipUIDetail& popup) { popup.Init(vip); });
  FirebaseUtils::LogEventsAPI("blessing_vip_click");
}

void BoosterVipUIDetail::Start() {
  closeBtn->onClick.AddListener(this, [this] { OnClose(); });
}

void BoosterVipUIDetail::Init(const BoosterItemVip& vip) {
  // Filled before the node is activated, so the popup does not appear with old values.
  ShowSummary(vip);
  GetNode().SetActive(true);
}
