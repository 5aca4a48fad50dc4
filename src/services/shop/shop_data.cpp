/*
 * Decides which packs can be bought and carries out the three ways of paying. BuyPack asks CanBuy
 * and then hands the pack to the money, ad or gem helper. Ad and gem purchases are granted here
 * directly, while a money purchase goes through MyIAPManager and returns by GrantProduct before
 * the buyer's callback runs. CanBuy, WatchAds and the daily reset share one pair of saved ad
 * counters.
 */
#include "services/shop/shop_data.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "framework/storage/stored_ranges.h"
#include "model/player/game_settings_model.h"
#include "model/player/player_model.h"
#include "model/player/purse.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_utils.h"
#include "services/shop/my_iap_manager.h"

namespace {

struct AdPacksToday {
  IntVar gemPacks{"watch_ads_count", 0, IsStoredCount};
  IntVar coinPacks{"watch_gold_count", 0, IsStoredCount};
};

// A pack that gives both gems and coins counts as a coin pack.
IntVar& AdCounterOf(const ShopPackInfo& pack) {
  AdPacksToday& today = PerRun<AdPacksToday>();
  return pack.packReward.isHasCoin ? today.coinPacks : today.gemPacks;
}

// The pointers lead into the shop's own lists and hold only while those lists are unchanged.
std::vector<const ShopPackInfo*> StorePacksOf(const ShopData& shop) {
  std::vector<const ShopPackInfo*> packs;
  for (const auto* list : {&shop.packInfos, &shop.packGoldInfos}) {
    for (const ShopPackInfo& pack : *list) {
      if (pack.priceInfo.isByIAP) packs.push_back(&pack);
    }
  }
  return packs;
}

void BuyForMoney(const std::string& productId, std::function<void()> onGranted) {
  // GrantProduct has already given the pack when this runs, so only the caller's callback is left
  // to do.
  MyIAPManager::Instance().BuyProductID(productId, [onGranted](bool isBought) {
    if (isBought && onGranted) onGranted();
  });
}

void BuyForAd(const ShopPackInfo& pack, std::function<void()> onBuySuccess) {
  // The pack is captured by value because the ad ends later, when the caller's reference may be
  // gone. The count is raised before the callback, so a screen that refreshes there sees the new
  // number.
  const auto onComplete = [pack, onBuySuccess](bool isRewarded) {
    if (!isRewarded) return;
    ShopData::RewardPack(pack);
    ShopData::WatchAds(pack);
    if (onBuySuccess) onBuySuccess();
    FirebaseUtils::LogEventsAPI("shop_claim_ads");
  };
  const char* where = pack.packReward.isHasCoin ? "rew_add_gold" : "rew_add_gem";
  AdsManager::Instance().ShowRewardedVideo(onComplete, where);
}

void BuyForGems(const ShopPackInfo& pack) {
  // Relies on BuyPack having checked through CanBuy that the gems cover the price.
  Purse::Gems().Spend(KRNumber(pack.priceInfo.gemPrice));
  ShopData::RewardPack(pack);
}

void GrantStorePack(const ShopPackInfo& pack) {
  ShopData::RewardPack(pack);
  // The dashboards expect a store pack's gems a second time.
  FirebaseUtils::LogEarnVirtualCurrency(PlayerCurrencyType::Gem, pack.packReward.gemReward);
  FirebaseUtils::LogEventsAPI("shop_claim_ads", {{"level", pack.priceInfo.productId}});
}

/// A purchase that is delivered late never takes a faster speed away.
void GrantSpeed(float speed) {
  // With a base speed of 2, a late first pack offers 1.5 and the speed stays 2.
  FloatVar& baseSpeed = GameSettingsModel::Instance().gameUnlockSpeedUp;
  baseSpeed.SetValue(std::max(baseSpeed.Value(), speed));
}

}  // namespace

std::vector<std::string> ShopData::ProductIds() const {
  std::vector<std::string> ids;
  for (const ShopPackInfo* pack : StorePacksOf(*this)) ids.push_back(pack->priceInfo.productId);
  for (const auto& pack : unlockGameSpeedInfos) ids.push_back(pack.productId);
  return ids;
}

const ShopPackInfo* ShopData::FindStorePack(const std::string& productId) const {
  for (const ShopPackInfo* pack : StorePacksOf(*this)) {
    if (pack->priceInfo.productId == productId) return pack;
  }
  return nullptr;
}

int ShopData::PlayerWatchAdsCount() { return PerRun<AdPacksToday>().gemPacks.Value(); }
int ShopData::PlayerWatchGoldAdsCount() { return PerRun<AdPacksToday>().coinPacks.Value(); }

void ShopData::ResetAdsCounts() {
  PerRun<AdPacksToday>().gemPacks.SetValue(0);
  PerRun<AdPacksToday>().coinPacks.SetValue(0);
}

bool ShopData::GrantsAnything(const ShopPackInfo& pack) {
  const ShopPackRewardInfo& reward = pack.packReward;
  // A pack with gems is worth buying at any time, and one with neither reward never is. Only pure
  // coin packs reach the tests below.
  if (reward.isHasGem || !reward.isHasCoin) return reward.isHasGem;
  const PlayerGoldMultiply& present = PlayerModel::PlayerGoldMul();
  // A coin pack has to beat the permanent multiplier, and a timed one must also match the present
  // one. With 2 for good and 4 at present, a timed 3 is refused, while a timed 4 or a permanent 3
  // is accepted.
  if (reward.goldMultiplyValue <= present.unlockForeverMultiply) return false;
  const bool isPermanent = reward.goldMultiplyTime < 0;
  return isPermanent || reward.goldMultiplyValue >= present.multiply;
}

bool ShopData::CanBuy(const ShopPackInfo& pack) const {
  if (!GrantsAnything(pack)) return false;
  if (pack.priceInfo.isByIAP) return true;
  // With a limit of 2, counts of 0 and 1 pass and a count of 2 is refused until the reset.
  if (pack.priceInfo.isByAds) return AdCounterOf(pack).Value() < maxAdsByDay;
  return Purse::Gems().Covers(KRNumber(pack.priceInfo.gemPrice));
}

void ShopData::BuyPack(const ShopPackInfo& pack, std::function<void()> onBuySuccess) const {
  // Asked again here because the gems or the ad count may have changed since the button was drawn.
  if (!CanBuy(pack)) return;
  if (pack.priceInfo.isByIAP) {
    BuyForMoney(pack.priceInfo.productId, std::move(onBuySuccess));
  } else if (pack.priceInfo.isByAds) {
    BuyForAd(pack, std::move(onBuySuccess));
  } else {
    BuyForGems(pack);
  }
}

void ShopData::BuySpeedUpPack(const ShopUnlockGameSpeedInfo& pack,
                              SpeedCallback onBuySuccess) const {
  // Compared by product id, so a copy of the pack works too. The first pack leads to the second,
  // and the second to null; Load guarantees that both places exist.
  const bool isFirst = pack.productId == unlockGameSpeedInfos.at(0).productId;
  const ShopUnlockGameSpeedInfo* next = isFirst ? &unlockGameSpeedInfos.at(1) : nullptr;
  BuyForMoney(pack.productId, [next, onBuySuccess] {
    if (onBuySuccess) onBuySuccess(next);
  });
}

void ShopData::RewardPack(const ShopPackInfo& pack) {
  const ShopPackRewardInfo& reward = pack.packReward;
  if (reward.isHasGem) {
    Purse::Gems().Add(KRNumber(reward.gemReward));
    FirebaseUtils::LogEarnVirtualCurrency(PlayerCurrencyType::Gem, reward.gemReward);
  }
  if (reward.isHasCoin) PlayerModel::PlayerGoldMul().Unlock(reward);
}

void ShopData::WatchAds(const ShopPackInfo& pack) {
  IntVar& count = AdCounterOf(pack);
  count.SetValue(count.Value() + 1);
}

bool ShopData::GrantProduct(const std::string& productId) const {
  if (const ShopPackInfo* pack = FindStorePack(productId)) {
    GrantStorePack(*pack);
    return true;
  }
  const auto pack =
      std::ranges::find(unlockGameSpeedInfos, productId, &ShopUnlockGameSpeedInfo::productId);
  if (pack == unlockGameSpeedInfos.end()) return false;
  // The place in the list picks the speed: 1.5 for the first pack and 2 for the other.
  GrantSpeed(pack == unlockGameSpeedInfos.begin() ? FIRST_PACK_SPEED : TOP_SPEED);
  return true;
}
