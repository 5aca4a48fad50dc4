/*
 * Builds a listing from the shop's catalogue: store packs are searched first, then the game speed
 * unlocks. An id found in neither gives no listing.
 */
#include "local/store/local_listing.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "services/shop/shop_data.h"

namespace {

StoreProduct ProductOf(const std::string& id, const std::string& priceText) {
  StoreProduct product{
      .id = id, .storeSpecificId = id, .priceText = priceText, .currencyCode = "USD"};
  // In "$4.99" the first digit is at index 1, so parsing skips the currency sign. Without a digit,
  // npos is cut down to the text's size; the range is then empty and the price keeps its default.
  const std::size_t firstDigit = std::min(priceText.find_first_of("0123456789"), priceText.size());
  std::from_chars(priceText.data() + firstDigit, priceText.data() + priceText.size(),
                  product.price);
  return product;
}

// A pack with coins is named by them, even if it also holds gems.
std::string TitleOf(const ShopPackRewardInfo& reward) {
  return reward.isHasCoin ? reward.goldDescription : fmt::format("{} gems", reward.gemReward);
}

}  // namespace

std::optional<LocalListing> LocalListing::Of(const std::string& productId) {
  const ShopData& shop = ShopData::Instance();
  if (const ShopPackInfo* pack = shop.FindStorePack(productId)) {
    return LocalListing{ProductOf(productId, pack->priceInfo.localPackCost),
                        TitleOf(pack->packReward), pack->bg.Name()};
  }
  for (const ShopUnlockGameSpeedInfo& pack : shop.unlockGameSpeedInfos) {
    if (pack.productId != productId) continue;
    return LocalListing{ProductOf(productId, pack.localPackCost),
                        fmt::format("x{} game speed", pack.unlockSpeedCount), "icons/speed"};
  }
  return std::nullopt;
}
