/// The row that sells the levels of one stat. A tap buys one level, and holding buys on for as
/// long as the coins last.
#pragma once

#include "engine/scene/component.h"
#include "framework/numbers/kr_number.h"
#include "model/player/progress_types.h"

class ClipPlayer;
class CustomHoldButton;
class Text;
struct PlayerUpgradeStat;

class UpgradeStatItem : public Component {
 public:
  UpgradeStatType statType = UpgradeStatType::FoodProduction;
  Ref<Text> valueTxt;
  Ref<Text> priceUpgradeTxt;
  Ref<CustomHoldButton> upgradeBtn;
  Ref<ClipPlayer> upgradeAnim;

  void ShowViews(const PlayerUpgradeStat& record);
  /// When the coins are short, the first offers the gold exchange and the second does nothing.
  void OnClickUpgradeStat();
  void UpgradeStat();
  void OnValueChange(KRNumber coin);

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void BuyLevel();

  KRNumber _upgradePrice;
  bool _isCanUpgrade = false;
};
