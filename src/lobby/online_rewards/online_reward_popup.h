/// The steps of the online rewards along a bar that fills with today's time in the game.
#pragma once

#include <vector>

#include "framework/views/ui_popup.h"

class Button;
class Image;
class OnlineRewardData;
class OnlineRewardItem;
class Text;

class OnlineRewardPopup : public UIPopup<OnlineRewardPopup> {
 public:
  Ref<OnlineRewardData> rewardData;
  std::vector<Ref<OnlineRewardItem>> items;
  Ref<Image> progressIm;
  Ref<Text> timeCountTxt;
  /// The bar's fill at the mark of each step.
  std::vector<float> progressSteps;
  Ref<Button> closeBtn;

  void ShowOnEnable();
  /// The bar moves evenly from one mark to the next.
  float GetFillAmount() const;
  int GetCurrentTarget() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
};

void LayOutOnlineRewardPopup(OnlineRewardPopup& popup);
