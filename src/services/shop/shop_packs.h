#pragma once

#include <string>

#include "engine/drawing/sprite.h"
#include "model/player/shop_pack_reward_info.h"

/// The offers of the shop, as its catalogue describes them.

/// A pack is sold for the first of these that it has: money, an ad, gems.
struct ShopPriceInfo {
  bool isByAds = false;
  bool isByGem = false;
  bool isByIAP = false;
  std::string productId;
  /// Shown when the store names no price.
  std::string localPackCost;
  int gemPrice = 0;
};

/// Gems, or a multiplier on the coins won in battle.
struct ShopPackInfo {
  Sprite bg;
  std::string description;
  ShopPriceInfo priceInfo;
  ShopPackRewardInfo packReward;
};

struct ShopUnlockGameSpeedInfo {
  std::string productId;
  std::string localPackCost;
  /// Only shown; the pack's place in the catalogue decides the speed.
  float unlockSpeedCount = 1;
};
