/*
 * Sells coins for gems, with one item for each offer. While an item is enabled it listens to the
 * gem balance, and its button shows whether the price is covered. A click takes the gems, adds the
 * coins and sends coins flying from the button.
 */
#include "lobby/shop/gold_exchange_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/overlays/reward_flight.h"
#include "framework/text/number_text.h"
#include "framework/widgets/custom_select_button.h"
#include "model/player/player_model.h"
#include "model/player/purse.h"

namespace {

constexpr int SHOWN_DECIMALS = 2;

}  // namespace

void GoldExchangeItem::OnEnable() {
  PlayerModel::PlayerLeaf().onValueChange.AddListener(this, &GoldExchangeItem::OnValueChange);
  ShowViews();
}

void GoldExchangeItem::OnDisable() {
  PlayerModel::PlayerLeaf().onValueChange.RemoveListeners(this);
}

void GoldExchangeItem::Start() { gemBtn->onClick.AddListener(this, &GoldExchangeItem::BuyGold); }

void GoldExchangeItem::ShowViews() {
  gemPriceTxt->SetText(StringUtils::FormatMoneyK(goldExInfo.gemExchange, SHOWN_DECIMALS));
  goldTxt->SetText(StringUtils::FormatMoneyK(Coins(), SHOWN_DECIMALS));
  // The signal tells only of changes, so the present balance is passed in by hand to set the
  // button's first state.
  OnValueChange(PlayerModel::PlayerLeaf().Value());
}

void GoldExchangeItem::BuyGold() {
  // The balance is checked again at the click, without relying on the button's look.
  if (!Purse::Gems().Covers(Price())) return;
  Purse::Gems().Spend(Price());
  Purse::Coins().Add(KRNumber(Coins()));
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Coin, gemBtn->GetNode().Position());
}

void GoldExchangeItem::OnValueChange(KRNumber gems) { gemBtn->SetIsSelect(gems >= Price()); }

int GoldExchangeItem::Coins() const {
  // For 100 gems this gives 100 * 2 = 200 coins in age 0, 200 * 6 = 1200 in age 1 and 2400 in age
  // 2. Age 0 needs its own case, as the product would be 0.
  const int age = PlayerModel::PlayerAgeInfo().currentUnlockAge;
  return goldExInfo.gemExchange * GOLD_BASE_EX * (age > 0 ? age * MULTIPLY_BY_GENESIS : 1);
}

void GoldExchangePopup::Start() { closeBtn->onClick.AddListener(this, &GoldExchangePopup::Close); }
