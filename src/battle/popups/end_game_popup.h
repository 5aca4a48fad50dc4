/// The result of a battle. It pays the reward once, doubled after an ad, and so ends the battle.
#pragma once

#include <functional>

#include "engine/tweens/tween.h"
#include "framework/numbers/kr_number.h"
#include "framework/views/ui_popup.h"

class Button;
class CustomSelectViews;
class Text;

class EndGamePopup : public UIPopup<EndGamePopup> {
 public:
  /// A campaign battle that earned nothing pays this much.
  static constexpr int CONSOLATION_COINS = 8;
  static constexpr float CLOSE_BUTTON_DELAY = 1.4f;  // real seconds

  Ref<Button> collectX2Btn;
  Ref<Button> closeBtn;
  Ref<Text> coinCollectTxt;
  Ref<Text> leafCollectTxt;
  Ref<Text> headerTxt;
  Ref<Node> victoryBanner;
  Ref<Node> loseBanner;
  /// Selected for a win.
  Ref<CustomSelectViews> bg;
  Ref<CustomSelectViews> mainContent;

  /// The reward is in coins when `coin` is set, and else in gems. `whenClose` runs once it is paid.
  void ShowViews(KRNumber coinDrop, bool victory, bool coin,
                 std::function<void()> whenClose = nullptr);
  void ClosePopup();
  void CollectX2();
  void WhenClose();
  /// The flight of the reward is part of `WhenClose`.
  void ShowCoinMovingAnimation() {}

 private:
  void Start() override;

  void ShowResult();
  void ShowReward();
  void ShowOpeningAd() const;
  void Collect(KRNumber amount);
  void LogEarning(KRNumber amount) const;

  KRNumber _coinDrop;
  bool _coin = true;
  std::function<void()> _whenClose;
  Tween _tween;
  bool _isCollect = true;  // nothing is owed before the first result
  bool _victory = false;
  bool _isShowRateUs = false;
  /// Tells an ad that was asked for an earlier result from one for this result.
  unsigned _resultNumber = 0;
};

void LayOutEndGamePopup(EndGamePopup& popup);
