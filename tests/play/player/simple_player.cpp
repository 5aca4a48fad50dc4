/*
 * Runs the errands between battles by a fixed order of priorities. SpendCoins tries the next age
 * first, then the unit tiers, and gives what is left to upgrades under a price cap that depends on
 * the goal still out of reach. FightCampaign records whether the last level was won, and Evolve
 * needs that before it travels. Prices and balances are read off the screen again after each
 * purchase, so no running total is kept.
 */
#include "play/player/simple_player.h"

#include <limits>

#include "lobby/navigation/ui_manager.h"
#include "model/player/player_model.h"
#include "play/driver/driver.h"
#include "play/driver/sight.h"

namespace {

constexpr std::string_view LAST_LEVEL = "6-3";
constexpr int FOOD_ROW = 0;
constexpr int CRYSTAL_ROW = 1;
constexpr int SUMMON_PRICE = 100;  // gems
/// While saving up, an upgrade may cost this share of the goal.
constexpr double UPGRADE_SHARE = 0.2;
/// Crystal health is bought once it costs less than this share of more food.
constexpr double CRYSTAL_SHARE = 0.5;
constexpr double NO_GOAL = std::numeric_limits<double>::infinity();
constexpr double TRAVEL_TIME = 2;  // seconds

}  // namespace

FightResult SimplePlayer::FightCampaign() {
  // Read before the battle, because a win can change the level on show.
  const bool isLast = hands.game.TextOf("GamePlayScreen.ageNameTxt").value().ends_with(LAST_LEVEL);
  if (!hands.FollowHint()) hands.Tap("GamePlayScreen.battleBtn");
  const FightResult result = Fight(hands);
  // Set anew by each campaign battle, so a later loss takes the permission to travel away again.
  _isReadyToTravel = isLast && result.isWon;
  hands.FollowTutorial();
  return result;
}

std::vector<FightResult> SimplePlayer::FightDungeon() {
  std::vector<FightResult> results;
  if (!hands.OpenTab(UIManager::DUNGEONS)) return results;
  // An empty optional compares as less than 0, so the loop also ends when the key text shows no
  // number.
  while (hands.Sees("ModeDungeon.keyIcon") && hands.Amount("ModeDungeon.keyInforTxt") > 0) {
    hands.Tap("ModeDungeon.openPopUpSelectDif");
    hands.Tap("ChooseDifficultyPopup.battleBtn");
    results.push_back(Fight(hands));
    if (!results.back().isWon) break;
  }
  hands.OpenTab(UIManager::HOME);
  hands.FollowTutorial();
  return results;
}

void SimplePlayer::CollectGifts() {
  if (hands.Sees("GamePlayScreen.notifyDailyRewardGo")) {
    ClaimAll("GamePlayScreen.dailyRewardBtn",
             {"DailyRewardItem.claimBtn", "DailyLoginTimesRewardItem.claimBtn"});
  }
  if (hands.Sees("OnlineRewardButton.notifyGo")) {
    ClaimAll("OnlineRewardButton.onlineBtn", {"OnlineRewardItem.claimBtn"});
  }
  while (hands.Sees("DailyQuestUI.notifyGo")) hands.Tap("DailyQuestUI.questBtn");
}

void SimplePlayer::ClaimAll(std::string_view opener,
                            std::initializer_list<std::string_view> buttons) {
  if (!hands.TryTap(opener)) return;
  const std::vector<ReachableControl> controls = ReachableControls();
  for (const std::string_view button : buttons) {
    for (const auto& [name, pixel] : controls) {
      // The controls are listed once, before the first claim, so each is checked again just before
      // its tap.
      if (!name.starts_with(button) || !hands.game.CanTap(name)) continue;
      hands.game.Tap(pixel);
      hands.game.Wait(Hands::REPEAT_TIME);
    }
  }
  hands.ClearScreen();
}

void SimplePlayer::SummonStones() {
  if (hands.Gems() < SUMMON_PRICE || !hands.OpenTab(UIManager::STONES)) return;
  while (hands.Gems() >= SUMMON_PRICE) {
    hands.Tap("StoneScreen.summonBtn_x1");
    hands.ClearScreen();
  }
  // Comes after the summons, so that the copies they brought count too.
  UpgradeStones();
  hands.OpenTab(UIManager::HOME);
}

void SimplePlayer::UpgradeStones() {
  constexpr std::string_view COPIES = "ItemStoneInfo.currentAmountTxt";
  for (const auto& [name, text] : ShownTexts()) {
    if (!name.starts_with(COPIES)) continue;
    // "12/10" is read as 12 and 10, which is enough; "3/10" is not.
    const bool hasEnough = std::stoi(text) >= std::stoi(text.substr(text.find('/') + 1));
    // The index carries over from the text to its item: "ItemStoneInfo.currentAmountTxt#4" leads
    // to "ItemStoneInfo#4".
    if (!hasEnough || !hands.TryTap("ItemStoneInfo" + name.substr(COPIES.size()))) continue;
    hands.Tap("StoneDetailPopup.upgradeBtn");
    hands.ClearScreen();
  }
}

void SimplePlayer::SpendCoins() {
  if (!hands.OpenTab(UIManager::UPGRADES)) return;
  const std::optional<double> nextAge = Evolve();
  hands.Tap("UpgradeScreen.tabs#0");
  const std::optional<double> nextTier = UnlockTiers();
  // A locked tier takes precedence over the next age as the goal. A goal of 5000 caps each upgrade
  // at 1000; without a goal the cap is infinite, and the coins alone set the limit.
  BuyUpgrades(nextTier.value_or(nextAge.value_or(NO_GOAL)) * UPGRADE_SHARE);
  hands.OpenTab(UIManager::HOME);
}

std::optional<double> SimplePlayer::Evolve() {
  if (!hands.TryTap("UpgradeScreen.tabs#1")) return std::nullopt;
  if (_isReadyToTravel && hands.TryTap("EvolveView.unlockTimeLineBtn"))
    hands.game.Wait(TRAVEL_TIME);
  const std::optional<double> price = hands.Amount("EvolveView.evolvePriceTxt");
  if (!price || hands.Coins() < *price || !hands.Buy("EvolveView.evolveBtn")) return price;
  hands.FollowTutorial();
  hands.OpenTab(UIManager::UPGRADES);
  // Tries for a further age at once, until the price is missing, too high or refused.
  return Evolve();
}

std::optional<double> SimplePlayer::UnlockTiers() {
  for (int tier = 1; tier < TIER_COUNT; ++tier) {
    const std::optional<double> price = hands.Amount(Nth("UnitUnlockItem.priceTxt", tier));
    if (!price) continue;
    // Stops at the first tier it cannot buy, even if a later one were affordable, so tiers are
    // bought in order.
    if (hands.Coins() < *price || !hands.Buy(Nth("UnitUnlockItem.unlockBtn", tier))) return price;
  }
  return std::nullopt;
}

void SimplePlayer::BuyUpgrades(double highestPrice) {
  const auto priceOf = [this](int row) {
    return hands.Amount(Nth("UpgradeStatItem.priceUpgradeTxt", row)).value();
  };
  while (true) {
    // With food at 100, crystal health is chosen at 49 but not at 50.
    const bool isCrystalCheap = priceOf(CRYSTAL_ROW) < priceOf(FOOD_ROW) * CRYSTAL_SHARE;
    const int row = isCrystalCheap ? CRYSTAL_ROW : FOOD_ROW;
    // Only the chosen row is considered: if food is chosen and too dear, the coins are kept, even
    // if they would cover crystal health.
    if (priceOf(row) > std::min(hands.Coins(), highestPrice)) return;
    if (!hands.Buy(Nth("UpgradeStatItem.upgradeBtn", row))) return;
  }
}
