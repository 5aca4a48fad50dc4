/*
 * Keeps the two texts of the coin counter up to date from signals, for as long as the component is
 * enabled.
 */
#include "battle/hud/battle_coin_collect_ui.h"

#include "engine/ui/text.h"
#include "framework/signals/game_signal.h"
#include "model/player/player_model.h"

void BattleCoinCollectUI::OnEnable() {
  GameSignal::Battle().OnCollectCoin.AddListener(this, &BattleCoinCollectUI::OnUpdateCoin);
  PlayerGoldMultiply::OnUpdateGoldMultiply().AddListener(this,
                                                         &BattleCoinCollectUI::OnUpdateMultiply);
  // The listeners run only on the next change, so both texts are filled by hand here. The coins
  // start again from zero each time the counter is enabled.
  ShowViews();
  OnUpdateMultiply();
}

void BattleCoinCollectUI::OnDisable() {
  GameSignal::Battle().OnCollectCoin.RemoveListeners(this);
  PlayerGoldMultiply::OnUpdateGoldMultiply().RemoveListeners(this);
}

void BattleCoinCollectUI::OnUpdateCoin(KRNumber coins) {
  coinCollectTxt->SetText(coins.FormatStringWithInteger());
}

void BattleCoinCollectUI::OnUpdateMultiply() {
  coinMulTxt->SetText(PlayerModel::PlayerGoldMul().GetCurrentMulti());
}
