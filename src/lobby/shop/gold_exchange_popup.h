/// Exchanges gems for coins. Every screen opens it when the player's coins run short.
#pragma once

#include "framework/numbers/kr_number.h"
#include "framework/views/ui_popup.h"

class Button;
class CustomSelectButton;
class Text;

struct GoldExInfo {
  int gemExchange = 0;  // the price in gems
};

/// One offer. A gem buys more coins the later the player's age.
class GoldExchangeItem : public Component {
 public:
  static constexpr int MULTIPLY_BY_GENESIS = 6;
  static constexpr int GOLD_BASE_EX = 2;

  Ref<CustomSelectButton> gemBtn;
  Ref<Text> gemPriceTxt;
  Ref<Text> goldTxt;
  GoldExInfo goldExInfo;

  void ShowViews();
  void BuyGold();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnValueChange(KRNumber gems);
  KRNumber Price() const { return KRNumber(goldExInfo.gemExchange); }
  int Coins() const;
};

class GoldExchangePopup : public UIPopup<GoldExchangePopup> {
 public:
  Ref<Button> closeBtn;

 private:
  void Start() override;
};

void LayOutGoldExchangePopup(GoldExchangePopup& popup);
