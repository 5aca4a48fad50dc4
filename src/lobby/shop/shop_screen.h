/// The shop tab: a card for each pack of the catalogue, and one for the next faster game speed.
#pragma once

#include <vector>

#include "framework/views/base_view.h"

class ShopData;
class ShopItem;
class ShopUnlockGameSpeedItem;

class ShopScreen : public BaseView {
 public:
  const ShopData& shopData;
  /// One for each of the catalogue's `packInfos`, and of its `packGoldInfos`.
  std::vector<Ref<ShopItem>> items;
  std::vector<Ref<ShopItem>> packGoldItems;
  Ref<ShopUnlockGameSpeedItem> speedUpItem;

  explicit ShopScreen(const ShopData& catalogue) : shopData(catalogue) {}

  void ShowViews() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void ShowPacks();
  void ShowSpeedPack();
};

/// Fills `parent`, and is hidden until its `ShowViews`.
ShopScreen& AddShopScreen(Node& parent);
