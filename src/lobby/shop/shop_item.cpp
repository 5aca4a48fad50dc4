/*
 * Draws the shop's cards and hands their purchases to `ShopData`. `ShowViews` has to run before a
 * click can be served, since it stores the pointers that the buying methods follow; the objects
 * behind them must outlive the card's use of them. Results come back through callbacks that first
 * check that the card still exists. A pack card then signals `onPurchase`, while the speed card
 * moves on to the next pack or hides.
 */
#include "lobby/shop/shop_item.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/numbers/decimal_text.h"
#include "framework/overlays/reward_flight.h"
#include "framework/text/number_text.h"
#include "framework/widgets/custom_select_button.h"
#include "services/shop/my_iap_manager.h"
#include "services/shop/shop_data.h"

namespace {

/// From here on a gem reward is printed in its short form.
constexpr std::int64_t LONGEST_REWARD = 1'000'000'000;

}  // namespace

void ShopItem::Start() {
  iapBtn->onClick.AddListener(this, &ShopItem::BuyPack);
  adsBtn->onClick.AddListener(this, &ShopItem::BuyPack);
  gemBtn->onClick.AddListener(this, &ShopItem::BuyPack);
}

void ShopItem::ShowViews(const ShopData& data, const ShopPackInfo& pack) {
  _data = &data;
  _packInfo = &pack;
  const ShopPackRewardInfo& reward = pack.packReward;
  bg->SetSprite(pack.bg);
  description->SetText(pack.description);
  // The gem amount and the coin text share one place on the card, so these flags decide which of
  // them is seen.
  gemInfoGo->SetActive(reward.isHasGem);
  rewardCountTxt->SetText(StringUtils::FormatMoney(reward.gemReward, LONGEST_REWARD));
  packDescriptionTxt->GetNode().SetActive(reward.isHasCoin);
  packDescriptionTxt->SetText(reward.goldDescription);
  ShowPrice();
}

void ShopItem::ShowPrice() {
  const ShopPriceInfo& price = _packInfo->priceInfo;
  iapBtn->GetNode().SetActive(price.isByIAP);
  adsBtn->GetNode().SetActive(price.isByAds);
  gemBtn->GetNode().SetActive(price.isByGem);

  const bool canBuy = _data->CanBuy(*_packInfo);
  iapBtn->SetInteractable(canBuy);
  adsBtn->SetIsSelect(canBuy);
  gemBtn->SetIsSelect(canBuy);

  gemCostTxt->SetText(std::to_string(price.gemPrice));
  if (price.isByAds) {
    // Packs with coins have a count of watched ads of their own, apart from the other ad packs.
    const int watched = _packInfo->packReward.isHasCoin ? ShopData::PlayerWatchGoldAdsCount()
                                                        : ShopData::PlayerWatchAdsCount();
    // Shows the ads left and the daily limit: with a limit of 5 and 2 watched it reads "3/5".
    watchAdsTxt->SetText(fmt::format("{}/{}", _data->maxAdsByDay - watched, _data->maxAdsByDay));
  } else {
    // A pack priced in gems comes this way too, but its text lies on the IAP button, which is
    // shown only for `isByIAP`.
    productCostTxt->SetText(
        MyIAPManager::Instance().GetLocalizationPrice(price.productId, price.localPackCost));
  }
}

void ShopItem::BuyPack() {
  // The result may come after the card is gone, so the callback holds a `Ref` and tests it before
  // use.
  _data->BuyPack(*_packInfo, [self = Ref(this)] {
    if (self) self->OnBuySuccess();
  });
  // A pack that is paid in gems has been granted by now, without the callback.
  onPurchase.Dispatch();
}

void ShopItem::OnBuySuccess() {
  // Sent again, since the signal in `BuyPack` may have gone out before the pack was granted.
  onPurchase.Dispatch();
  if (_packInfo->packReward.isHasGem) {
    // The IAP button's position serves for every way to pay, as the layout puts the three buttons
    // in one place.
    ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Gem, iapBtn->GetNode().Position());
  }
}

void ShopUnlockGameSpeedItem::Start() {
  buyBtn->onClick.AddListener(this, &ShopUnlockGameSpeedItem::BuyItem);
}

void ShopUnlockGameSpeedItem::ShowViews(const ShopData& data, const ShopUnlockGameSpeedInfo& info) {
  // Brings the card back if `OnBuySuccess` had hidden it.
  GetNode().SetActive(true);
  _data = &data;
  _info = &info;
  const std::string speed = DecimalText(info.unlockSpeedCount, FLOAT_DIGITS);
  productCostTxt->SetText(
      MyIAPManager::Instance().GetLocalizationPrice(info.productId, info.localPackCost));
  descriptionTxt->SetText(fmt::format("Unlock x{} game speed", speed));
  descriptionTxtWithIcon->SetText("x" + speed);
}

void ShopUnlockGameSpeedItem::BuyItem() {
  _data->BuySpeedUpPack(*_info, [self = Ref(this)](const ShopUnlockGameSpeedInfo* next) {
    if (self) self->OnBuySuccess(next);
  });
}

void ShopUnlockGameSpeedItem::OnBuySuccess(const ShopUnlockGameSpeedInfo* info) {
  if (info) {
    // `ShowViews` also replaces `_info`, so the next click buys the new pack.
    ShowViews(*_data, *info);
  } else {
    GetNode().SetActive(false);
  }
}
