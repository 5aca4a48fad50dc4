/// The odds of each rarity, for one summon level at a time. It opens on the player's own.
#pragma once

#include <vector>

#include "framework/views/ui_popup.h"

class Button;
class CustomSelectButton;
class GachaData;
class Text;

class SummonRatePopup : public UIPopup<SummonRatePopup> {
 public:
  Ref<GachaData> gachaData;
  std::vector<Ref<Text>> probabilitiesTxt;  // by rarity
  Ref<Text> levelTxt;
  Ref<CustomSelectButton> nextBtn;
  Ref<CustomSelectButton> prevBtn;
  Ref<Button> closeBtn;
  Ref<Button> bgCloseBtn;

  void ShowViews();
  void PrevLevel();
  void NextLevel();

 private:
  void Start() override;
  void OnEnable() override;

  int _currentLevel = 0;
};

void LayOutSummonRatePopup(SummonRatePopup& popup);
