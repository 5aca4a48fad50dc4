/// A player of modest skill, by whom the catalogues are tuned. It taps only what a person could and
/// decides by what the screen shows. It always fights the newest level, follows every tutorial,
/// and neither asks for an ad nor spends money. Each call begins and ends on the home tab.
#pragma once

#include <vector>

#include "play/player/fight.h"
#include "play/player/hands.h"

class SimplePlayer {
 public:
  Hands hands;

  explicit SimplePlayer(Driver& game) : hands(game) {}

  FightResult FightCampaign();
  /// Spends the free keys, and gives up at the first loss.
  std::vector<FightResult> FightDungeon();
  /// The calendar, the online reward and the quests.
  void CollectGifts();
  void SummonStones();
  /// Evolves or travels when it can, and otherwise buys tiers and upgrades.
  void SpendCoins();

 private:
  void ClaimAll(std::string_view opener, std::initializer_list<std::string_view> buttons);
  void UpgradeStones();
  /// Gives the price of the next age, if there is one and it is too high.
  std::optional<double> Evolve();
  /// Gives the price of the cheapest tier that stays locked.
  std::optional<double> UnlockTiers();
  void BuyUpgrades(double highestPrice);

  /// The travel is offered sooner, but the player first wins the timeline's last battle.
  bool _isReadyToTravel = false;
};
