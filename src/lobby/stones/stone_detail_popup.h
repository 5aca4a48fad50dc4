/// One owned stone at a closer look, where its spare copies are spent on levels.
#pragma once

#include "engine/tweens/tween.h"
#include "framework/views/ui_popup.h"
#include "lobby/stones/stone_tile.h"

class Button;
class ClipPlayer;

class StoneDetailPopup : public UIPopup<StoneDetailPopup> {
 public:
  Ref<Image> stoneBgIconImg;
  Ref<Image> stoneIconImg;
  Ref<Image> miniIconIm;
  MiniIconSprites miniIconSprites;
  Ref<Text> stoneNameTxt;
  Ref<Text> rarityTxt;
  /// What the stone gives, and a line of lore.
  Ref<Text> stoneDescriptionTxt;
  Ref<Text> stoneDescriptionTalk;
  Ref<Text> currentLevelTxt;
  Ref<Text> currentAmountTxt;
  Ref<Image> processLvImg;
  Ref<Node> iconLeveUp;
  Ref<Button> upgradeBtn;
  /// Lies over the button while the copies are too few.
  Ref<Node> upgradeBtnDisable;
  Ref<ClipPlayer> animUpgrade;
  Ref<Button> closeBtn;
  Ref<Button> outBtnClose;

  void Init(StoneItem& stone);
  void Upgrade();
  void EffectCanUpdate(bool canUpdate);
  void ClosePopup();

 private:
  void Start() override;

  StoneItem* _data = nullptr;
  Tween _action;
};

void LayOutStoneDetailPopup(StoneDetailPopup& popup);
