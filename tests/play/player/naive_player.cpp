#include "play/player/naive_player.h"

#include "lobby/navigation/ui_manager.h"
#include "model/player/progress_types.h"
#include "play/driver/driver.h"

namespace {

constexpr int UPGRADE_ROWS = 2;  // food, then crystal health

}  // namespace

FightResult NaivePlayer::FightCampaign() {
  if (!hands.FollowHint()) hands.Tap("GamePlayScreen.battleBtn");
  const FightResult result = PlayOut(hands, [this] {
    hands.FollowHint();
    for (int tier = 0; tier < TIER_COUNT; ++tier) {
      const std::string card = Nth("UnitSpawnItemUI.spawnBtn", tier);
      if (hands.game.CanTap(card)) hands.game.Tap(card);
    }
  });
  hands.FollowTutorial();
  return result;
}

void NaivePlayer::SpendCoins() {
  if (!hands.OpenTab(UIManager::UPGRADES)) return;
  if (!Evolve()) BuyCheapestUpgrade();
  hands.OpenTab(UIManager::HOME);
}

bool NaivePlayer::Evolve() {
  if (!hands.TryTap("UpgradeScreen.tabs#1")) return false;
  const std::optional<double> price = hands.Amount("EvolveView.evolvePriceTxt");
  if (!price || Coins() < *price || !hands.TryTap("EvolveView.evolveBtn")) return false;
  hands.ClearScreen();
  hands.FollowTutorial();
  return true;
}

void NaivePlayer::BuyCheapestUpgrade() {
  hands.Tap("UpgradeScreen.tabs#0");
  std::optional<int> cheapest;
  double lowestPrice = Coins();
  for (int row = 0; row < UPGRADE_ROWS; ++row) {
    const double price = hands.Amount(Nth("UpgradeStatItem.priceUpgradeTxt", row)).value();
    if (price <= lowestPrice) std::tie(cheapest, lowestPrice) = std::tuple(row, price);
  }
  if (cheapest) hands.Tap(Nth("UpgradeStatItem.upgradeBtn", *cheapest));
  hands.ClearScreen();
}

double NaivePlayer::Coins() const {
  return hands.Amount("PlayerCurrencyView.playerCurrencyTxt#0").value();
}
