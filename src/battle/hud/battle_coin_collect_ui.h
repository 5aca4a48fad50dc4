/// The counter of the coins that the running battle has earned, with the multiplier on them.
#pragma once

#include "engine/scene/node.h"
#include "framework/numbers/kr_number.h"

class Text;

class BattleCoinCollectUI : public Component {
 public:
  Ref<Text> coinCollectTxt;
  Ref<Text> coinMulTxt;

  void ShowViews() { OnUpdateCoin(KRNumber::Zero()); }
  void OnUpdateCoin(KRNumber coins);
  void OnUpdateMultiply();

 private:
  void OnEnable() override;
  void OnDisable() override;
};
