#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/catalogues/catalogue.h"
#include "services/shop/shop_packs.h"

/// The shop's catalogue, data/shop.json, with the rules for buying and granting its packs. A
/// request that cannot be served ends silently. Callbacks come later, or never: let them hold a
/// `Ref`.
class ShopData : public Catalogue {
 public:
  using SpeedCallback = std::function<void(const ShopUnlockGameSpeedInfo* nextPack)>;

  /// The base speeds that the two speed packs give.
  static constexpr float FIRST_PACK_SPEED = 1.5f;
  static constexpr float TOP_SPEED = 2;

  /// Counted apart for gem packs and coin packs.
  int maxAdsByDay = 2;
  std::vector<ShopPackInfo> packInfos;
  std::vector<ShopPackInfo> packGoldInfos;
  /// The pack for 1.5 times the speed, then the one for twice.
  std::vector<ShopUnlockGameSpeedInfo> unlockGameSpeedInfos;

  /// Read on first use. Throws `StartupError` naming the file and the field.
  static const ShopData& Instance();
  void Load(const CatalogueFile& file) override;

  std::vector<std::string> ProductIds() const;
  /// The gem or coin pack that is sold as that product, if any.
  const ShopPackInfo* FindStorePack(const std::string& productId) const;
  /// The gem packs, and the coin packs, that were bought for an ad today.
  static int PlayerWatchAdsCount();
  static int PlayerWatchGoldAdsCount();
  static void ResetAdsCounts();

  /// False for a coin pack that the player's present multiplier makes worthless.
  static bool GrantsAnything(const ShopPackInfo& pack);
  /// Whether `BuyPack` would go ahead now, and so whether the pack's button looks selected.
  bool CanBuy(const ShopPackInfo& pack) const;
  /// A pack bought for gems is granted at once, without the callback.
  void BuyPack(const ShopPackInfo& pack, std::function<void()> onBuySuccess) const;
  /// The callback receives null when no faster pack is left.
  void BuySpeedUpPack(const ShopUnlockGameSpeedInfo& pack, SpeedCallback onBuySuccess) const;

  static void RewardPack(const ShopPackInfo& pack);
  static void WatchAds(const ShopPackInfo& pack);
  /// Grants what the player has paid the store for. False when no pack has that product.
  bool GrantProduct(const std::string& productId) const;
};
