/*
 * Reads the shop's catalogue and refuses it unless its packs can be sold and give something. Load
 * fills the object, then checks the lists in turn with one shared set of product ids, so an id
 * repeated in another list is found too. Instance does this on first use and then returns the same
 * object.
 */
#include <set>

#include "engine/core/per_run.h"
#include "framework/catalogues/content_codecs.h"
#include "platform/json/json_record.h"
#include "services/shop/shop_data.h"

BOOST_DESCRIBE_STRUCT(ShopPriceInfo, (),
                      (isByAds, isByGem, isByIAP, productId, localPackCost, gemPrice))
BOOST_DESCRIBE_STRUCT(ShopPackInfo, (), (bg, description, priceInfo, packReward))
BOOST_DESCRIBE_STRUCT(ShopUnlockGameSpeedInfo, (), (productId, localPackCost, unlockSpeedCount))
BOOST_DESCRIBE_STRUCT(ShopData, (), (maxAdsByDay, packInfos, packGoldInfos, unlockGameSpeedInfos))

namespace {

struct LoadedShop {
  std::unique_ptr<ShopData> data = LoadCatalogue<ShopData>(CatalogueFile("data/shop.json"));
};

/// A purchase is granted by its product, so no two packs may share one.
void CheckProduct(const CatalogueFile& place, const std::string& id, std::set<std::string>& seen) {
  // An empty id fails before the insertion, and a repeated one fails because the set already holds
  // it.
  place.Require(!id.empty() && seen.insert(id).second, "productId", "expected an id of its own");
}

void CheckPack(const CatalogueFile& place, const ShopPackInfo& pack, std::set<std::string>& seen) {
  place.Require(static_cast<bool>(pack.bg), "bg", "expected a picture");
  const ShopPriceInfo& price = pack.priceInfo;
  // Only packs sold for money need a product id; in other packs it is not checked.
  if (price.isByIAP) CheckProduct(place.In("priceInfo"), price.productId, seen);
  // The money or ad flag is enough, but gems need an amount: a pack with only isByGem and a
  // gemPrice of 0 is refused.
  const bool hasPrice = price.isByIAP || price.isByAds || (price.isByGem && price.gemPrice > 0);
  place.Require(hasPrice, "priceInfo", "expected a price");

  const ShopPackRewardInfo& reward = pack.packReward;
  const bool givesGems = reward.isHasGem && reward.gemReward > 0;
  // A multiplier of 1 would change nothing and a time of 0 would end at once. A negative time
  // passes, since it marks a permanent multiplier.
  const bool givesCoins =
      reward.isHasCoin && reward.goldMultiplyValue > 1 && reward.goldMultiplyTime != 0;
  place.Require(givesGems || givesCoins, "packReward", "expected a reward");
}

}  // namespace

const ShopData& ShopData::Instance() { return *PerRun<LoadedShop>().data; }

void ShopData::Load(const CatalogueFile& file) {
  file.Read(*this);
  file.Require(maxAdsByDay >= 0, "maxAdsByDay", "must not be negative");
  // The buying and granting code addresses the first and second pack by place.
  file.Require(unlockGameSpeedInfos.size() == 2, "unlockGameSpeedInfos", "expected two packs");
  std::set<std::string> products;
  for (std::size_t i = 0; i < packInfos.size(); ++i) {
    CheckPack(file.In("packInfos", i), packInfos[i], products);
  }
  for (std::size_t i = 0; i < packGoldInfos.size(); ++i) {
    CheckPack(file.In("packGoldInfos", i), packGoldInfos[i], products);
  }
  for (std::size_t i = 0; i < unlockGameSpeedInfos.size(); ++i) {
    CheckProduct(file.In("unlockGameSpeedInfos", i), unlockGameSpeedInfos[i].productId, products);
  }
}
