/*
 * Shows the currency that `type` selects and follows its changes while enabled. The plus button
 * branches on the same `type`.
 */
#include "lobby/navigation/player_currency_view.h"

#include "battle/control/battle_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/overlays/toast.h"
#include "lobby/navigation/ui_manager.h"
#include "lobby/shop/gold_exchange_popup.h"
#include "model/features/unlock_feature_data.h"
#include "model/player/player_model.h"

void PlayerCurrencyView::OnEnable() {
  Currency().onValueChange.AddListener(this, &PlayerCurrencyView::OnCurrencyValueChange);
  OnCurrencyValueChange(Currency().Value());
}

// The variable is looked up anew here, so `type` must not change while enabled, or the listener
// would stay on the former currency.
void PlayerCurrencyView::OnDisable() { Currency().onValueChange.RemoveListeners(this); }

void PlayerCurrencyView::Start() {
  gotoBtn->onClick.AddListener(this, &PlayerCurrencyView::GotoShop);
}

KRNumberVar& PlayerCurrencyView::Currency() const {
  return PlayerModel::Instance().PlayerCurrencies().at(type);
}

void PlayerCurrencyView::OnCurrencyValueChange(KRNumber value) {
  playerCurrencyTxt->SetText(value.FormatStringWithInteger());
}

void PlayerCurrencyView::GotoShop() {
  if (type == PlayerCurrencyType::Coin) {
    GoldExchangePopup::OpenViewAsync();
  } else if (BattleController::Instance().isBattle ||
             !UnlockFeatureData::GetInstance().IsUnlocked(FeatureType::Shop)) {
    // Both conditions are tested here because UIManager checks no locks: the cover on the shop tab
    // stops taps there, but this button goes around it.
    Toast::Show("Can't open shop in battle!");
  } else {
    UIManager::Instance().GotoShop();
  }
}
