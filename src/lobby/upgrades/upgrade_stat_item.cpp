/*
 * Shows one stat's value and the price of its next level, and turns presses into purchases.
 * ShowViews works out the price from the record it is given, and the rest relies on that stored
 * price: the coin listener compares the balance with it, and a tap and a hold both charge it
 * through BuyLevel. BuyLevel then calls ShowViews again, so a held button goes on with the new
 * price.
 */
#include "lobby/upgrades/upgrade_stat_item.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/widgets/custom_hold_button.h"
#include "lobby/effects/reveal_effect.h"
#include "lobby/upgrades/coin_purchase.h"
#include "model/player/player_model.h"
#include "model/player/purse.h"
#include "model/player/upgrade_config.h"
#include "services/analytics/firebase_utils.h"

void UpgradeStatItem::Start() {
  upgradeBtn->onClick.AddListener(this, &UpgradeStatItem::OnClickUpgradeStat);
  // The button raises its hold event on every release as well, which would buy a level too many.
  upgradeBtn->onHold.AddListener(this, [this] {
    if (upgradeBtn->IsHeld()) UpgradeStat();
  });
}

void UpgradeStatItem::OnEnable() {
  // Coin changes are missed while the row is disabled; ShowViews reads the balance afresh.
  PlayerModel::PlayerCoin().onValueChange.AddListener(this, &UpgradeStatItem::OnValueChange);
}

void UpgradeStatItem::OnDisable() { PlayerModel::PlayerCoin().onValueChange.RemoveListeners(this); }

void UpgradeStatItem::OnValueChange(KRNumber coin) {
  _isCanUpgrade = coin >= _upgradePrice;
  upgradeBtn->SetIsSelect(_isCanUpgrade);
}

void UpgradeStatItem::ShowViews(const PlayerUpgradeStat& record) {
  const int level = record.currentLevel;
  if (statType == UpgradeStatType::CrystalHealth) {
    const int age = PlayerModel::PlayerAgeInfo().currentUnlockAge;
    valueTxt->SetText(UpgradeConfig::GetBaseHealth(level, age).ToString());
    _upgradePrice = UpgradeConfig::GetCostUpgradeBaseHealth(level, age);
  } else {
    valueTxt->SetText(fmt::format("{:.2f}/s", UpgradeConfig::GetFoodProduction(level)));
    _upgradePrice = UpgradeConfig::GetCostUpgradeFoodProduction(level);
  }
  priceUpgradeTxt->SetText("<size=60><sprite index=0></size> " +
                           _upgradePrice.FormatStringWithInteger());
  // Called by hand because a new price can change the answer while the coins stay the same.
  OnValueChange(PlayerModel::PlayerCoin().Value());
}

void UpgradeStatItem::OnClickUpgradeStat() {
  if (HasCoinsOrOfferExchange(_upgradePrice)) BuyLevel();
}

void UpgradeStatItem::UpgradeStat() {
  if (_isCanUpgrade) BuyLevel();
}

void UpgradeStatItem::BuyLevel() {
  // Copied first: ShowViews below overwrites the stored price with the next level's, while the
  // event at the end reports what was paid.
  const KRNumber price = _upgradePrice;
  PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  AudioManager::Instance().PlayAudio(AudioType::UpgradeButton);
  progress.UpgradeStat(statType);
  Purse::Coins().Spend(price);
  ShowViews(progress.upgradeStats.at(static_cast<int>(statType)));
  upgradeAnim->Play(RevealClip(RevealStrength::Bright));

  if (statType == UpgradeStatType::FoodProduction) FirebaseUtils::LogEventsAPI("upgrade_food");
  LogCoinsSpent(price);
}
