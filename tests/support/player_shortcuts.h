/// Short ways for a fixture to read and change the player's progress.
#pragma once

#include "model/player/player_model.h"

struct PlayerShortcuts {
  static constexpr double DAY = 24 * 60 * 60;  // seconds

  static PlayerAgeInfo& Progress() { return PlayerModel::PlayerAgeInfo(); }
  static float Coins() { return PlayerModel::PlayerCoin().Value().ToFloat(); }
  static float Gems() { return PlayerModel::PlayerLeaf().Value().ToFloat(); }
  static void SetCoins(double amount) { PlayerModel::PlayerCoin().SetValue(KRNumber(amount)); }
  static void SetGems(double amount) { PlayerModel::PlayerLeaf().SetValue(KRNumber(amount)); }
};
