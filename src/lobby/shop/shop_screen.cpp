/*
 * Fills the shop's cards from the catalogue and keeps them current. The pack cards are redrawn
 * together when the gem balance changes while the screen is enabled, and when a card reports a
 * purchase. The speed card is set only when the screen is shown; after a purchase it moves on by
 * itself.
 */
#include "lobby/shop/shop_screen.h"

#include "framework/signals/game_signal.h"
#include "lobby/shop/shop_item.h"
#include "model/player/game_settings_model.h"
#include "model/player/player_model.h"
#include "services/shop/shop_data.h"

void ShopScreen::OnEnable() {
  // The gold exchange spends gems over this screen.
  PlayerModel::PlayerLeaf().onValueChange.AddListener(this, [this](KRNumber) { ShowPacks(); });
}

void ShopScreen::OnDisable() { PlayerModel::PlayerLeaf().onValueChange.RemoveListeners(this); }

void ShopScreen::Start() {
  for (const auto* cards : {&items, &packGoldItems}) {
    for (const Ref<ShopItem>& card : *cards) {
      card->onPurchase.AddListener(this, &ShopScreen::ShowPacks);
    }
  }
}

void ShopScreen::ShowViews() {
  Open();
  ShowPacks();
  ShowSpeedPack();
  GameSignal::UI().OnUpdateGeneralHeader.Dispatch("Shop");
}

void ShopScreen::ShowPacks() {
  for (std::size_t i = 0; i < shopData.packInfos.size(); ++i) {
    // Card `i` shows pack `i`. `at` throws if the layout made fewer cards than there are packs.
    items.at(i)->ShowViews(shopData, shopData.packInfos[i]);
  }
  for (std::size_t i = 0; i < shopData.packGoldInfos.size(); ++i) {
    packGoldItems.at(i)->ShowViews(shopData, shopData.packGoldInfos[i]);
  }
}

void ShopScreen::ShowSpeedPack() {
  const float speed = GameSettingsModel::Instance().gameUnlockSpeedUp.Value();
  if (speed >= ShopData::TOP_SPEED) return speedUpItem->GetNode().SetActive(false);
  // Below the first pack's speed the first pack is offered, and from that speed on the second. A
  // third pack would need a case of its own.
  const int next = speed < ShopData::FIRST_PACK_SPEED ? 0 : 1;
  speedUpItem->ShowViews(shopData, shopData.unlockGameSpeedInfos.at(next));
}
