/// The cards of the shop tab. They only show and ask: the rules of buying are `ShopData`'s.
#pragma once

#include "engine/core/typed_signal.h"
#include "engine/scene/component.h"

class Button;
class CustomSelectButton;
class Image;
class ShopData;
class Text;
struct ShopPackInfo;
struct ShopUnlockGameSpeedInfo;

/// A pack of gems, or a coin multiplier.
class ShopItem : public Component {
 public:
  Ref<Image> bg;
  Ref<Text> description;
  Ref<Node> gemInfoGo;
  Ref<Text> rewardCountTxt;
  Ref<Text> packDescriptionTxt;
  // One button for each way to pay.
  Ref<Button> iapBtn;
  Ref<Text> productCostTxt;
  Ref<CustomSelectButton> adsBtn;
  Ref<Text> watchAdsTxt;
  Ref<CustomSelectButton> gemBtn;
  Ref<Text> gemCostTxt;
  /// A purchase may have changed what the other cards can be bought for.
  TypedSignal<> onPurchase;

  /// Both are parts of the catalogue, which lasts for the run.
  void ShowViews(const ShopData& data, const ShopPackInfo& pack);
  void BuyPack();

 private:
  void Start() override;

  void ShowPrice();
  void OnBuySuccess();

  const ShopData* _data = nullptr;
  const ShopPackInfo* _packInfo = nullptr;
};

/// The next faster base speed.
class ShopUnlockGameSpeedItem : public Component {
 public:
  Ref<Button> buyBtn;
  Ref<Text> descriptionTxt;
  Ref<Text> descriptionTxtWithIcon;
  Ref<Text> productCostTxt;

  void ShowViews(const ShopData& data, const ShopUnlockGameSpeedInfo& info);
  void BuyItem();

 private:
  void Start() override;

  /// `info` is the next pack, or null after the last.
  void OnBuySuccess(const ShopUnlockGameSpeedInfo* info);

  const ShopData* _data = nullptr;
  const ShopUnlockGameSpeedInfo* _info = nullptr;
};
