/// A new player who does what the screen suggests, and no more. In a battle it taps each card as
/// soon as it lights up; between battles it evolves when it has the price, and otherwise buys the
/// cheaper of more food and a sturdier crystal. It follows every tutorial, leaves chests, crates
/// and skills alone unless a tutorial points at them, and never asks for an ad. Each call begins
/// and ends on the home tab.
#pragma once

#include "play/player/fight.h"
#include "play/player/hands.h"

class NaivePlayer {
 public:
  Hands hands;

  explicit NaivePlayer(Driver& game) : hands(game) {}

  FightResult FightCampaign();
  /// One purchase at most.
  void SpendCoins();

 private:
  bool Evolve();
  void BuyCheapestUpgrade();
  double Coins() const;
};
