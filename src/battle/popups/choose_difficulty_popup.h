/// Picks a level of the boss dungeon and starts its battle. That takes a free key, or an ad key and
/// its ad; the key itself is spent only when a win is collected.
#pragma once

#include "framework/views/ui_popup.h"

class Button;
class Text;

class ChooseDifficultyPopup : public UIPopup<ChooseDifficultyPopup> {
 public:
  Ref<Button> reduceBtn;
  Ref<Button> increaseBtn;
  Ref<Button> battleBtn;
  Ref<Button> closeBtn;
  Ref<Text> difficultyTxt;
  Ref<Text> rewardTxt;
  Ref<Text> rewardOnChesTxt;  // the keys left
  Ref<Node> notEnoughKey;
  Ref<Node> chestIcon;
  Ref<Node> adsIcon;

  void ShowSelectDifficultyButton();
  void SetPlayerKeyInfo();
  void SetIconKey(bool isFreeKey);
  void OnReduce();
  void OnIncrease();
  void Battle();
  void BattleDungeon();

 private:
  void OnEnable() override;
  void Start() override;

  int _currentDifficulty = 0;  // from 0
};

void LayOutChooseDifficultyPopup(ChooseDifficultyPopup& popup);
