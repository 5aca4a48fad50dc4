/// A new player who does what the screen suggests, and no more. In a battle it taps each card as
/// soon as it can pay for it. Between battles it buys, again and again, the cheapest thing that
/// the upgrade screen offers and it can pay for: more food, a sturdier crystal, a unit or the
/// next age. It follows every tutorial, leaves chests, crates and skills alone unless a tutorial
/// points at them, and never asks for an ad. Each call begins and ends on the home tab.
#pragma once

#include <string>
#include <vector>

#include "play/player/fight.h"
#include "play/player/hands.h"

class NaivePlayer {
 public:
  Hands hands;

  explicit NaivePlayer(Driver& game) : hands(game) {}

  FightResult FightCampaign();
  void SpendCoins();

 private:
  struct Offer {
    std::string tab;
    std::string button;
    double price = 0;
  };

  std::vector<Offer> LookAtOffers();
  bool BuyCheapest();
};
