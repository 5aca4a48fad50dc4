/*
 * Decides each purchase from a fresh look at the screen. SpendCoins repeats BuyCheapest until it
 * returns false; each round, LookAtOffers goes through the upgrade tabs and lists the buttons that
 * show a price, and the lowest price is paid if the coins cover it. FightCampaign hands PlayOut a
 * glance that follows hints and taps the unit cards.
 */
#include "play/player/naive_player.h"

#include <algorithm>

#include "lobby/navigation/ui_manager.h"
#include "model/player/progress_types.h"
#include "play/driver/driver.h"

namespace {

constexpr std::string_view UPGRADES_TAB = "UpgradeScreen.tabs#0";
constexpr std::string_view EVOLVE_TAB = "UpgradeScreen.tabs#1";
constexpr std::string_view EVOLVE_BUTTON = "EvolveView.evolveBtn";
constexpr int UPGRADE_ROWS = 2;  // food, then crystal health

}  // namespace

FightResult NaivePlayer::FightCampaign() {
  if (!hands.FollowHint()) hands.Tap("GamePlayScreen.battleBtn");
  const FightResult result = PlayOut(hands, [this] {
    hands.FollowHint();
    // A card that the food does not cover yet ignores the tap.
    for (int tier = 0; tier < TIER_COUNT; ++tier) {
      const std::string card = Nth("UnitSpawnItemUI.spawnBtn", tier);
      // Taps through the driver, since Hands::Tap would spend 0.6 seconds of the battle on each
      // card.
      if (hands.game.CanTap(card)) hands.game.Tap(card);
    }
  });
  hands.FollowTutorial();
  return result;
}

void NaivePlayer::SpendCoins() {
  if (!hands.OpenTab(UIManager::UPGRADES)) return;
  while (BuyCheapest()) {
  }
  hands.OpenTab(UIManager::HOME);
}

std::vector<NaivePlayer::Offer> NaivePlayer::LookAtOffers() {
  std::vector<Offer> offers;
  const auto offer = [&](std::string_view tab, const std::string& button, std::string_view price) {
    if (const std::optional<double> amount = hands.Amount(price)) {
      offers.push_back({std::string(tab), button, *amount});
    }
  };
  hands.Tap(UPGRADES_TAB);
  for (int row = 0; row < UPGRADE_ROWS; ++row) {
    offer(UPGRADES_TAB, Nth("UpgradeStatItem.upgradeBtn", row),
          Nth("UpgradeStatItem.priceUpgradeTxt", row));
  }
  for (int tier = 1; tier < TIER_COUNT; ++tier) {
    offer(UPGRADES_TAB, Nth("UnitUnlockItem.unlockBtn", tier),
          Nth("UnitUnlockItem.priceTxt", tier));
  }
  if (hands.TryTap(EVOLVE_TAB)) {
    offer(EVOLVE_TAB, std::string(EVOLVE_BUTTON), "EvolveView.evolvePriceTxt");
  }
  return offers;
}

bool NaivePlayer::BuyCheapest() {
  const std::vector<Offer> offers = LookAtOffers();
  const auto cheapest = std::ranges::min_element(offers, {}, &Offer::price);
  // With offers at 120, 80 and 300, 100 coins buy the one at 80, while 70 coins end the spending,
  // as nothing else is cheaper.
  if (cheapest == offers.end() || cheapest->price > hands.Coins()) return false;
  // LookAtOffers ends on the evolve tab when it can be reached, so the offer's own tab is opened
  // again.
  hands.Tap(cheapest->tab);
  if (!hands.game.CanTap(cheapest->button) || !hands.Buy(cheapest->button)) return false;
  if (cheapest->button == EVOLVE_BUTTON) {
    hands.FollowTutorial();
    // FollowTutorial may have gone back to the home tab, and the next round reads its prices on
    // the upgrade screen.
    return hands.OpenTab(UIManager::UPGRADES);
  }
  return true;
}
