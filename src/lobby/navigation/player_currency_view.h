/// One of the header's counters, with the plus button that leads to more of its currency.
#pragma once

#include "engine/scene/component.h"
#include "framework/storage/setting_var.h"
#include "model/player/progress_types.h"

class Button;
class Text;

class PlayerCurrencyView : public Component {
 public:
  PlayerCurrencyType type = PlayerCurrencyType::Coin;
  Ref<Text> playerCurrencyTxt;
  Ref<Button> gotoBtn;

  /// Coins come from the gold exchange, also in battle; gems from the shop tab.
  void GotoShop();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  KRNumberVar& Currency() const;
  void OnCurrencyValueChange(KRNumber value);
};
