/// Lists the multipliers that the player's stones and boosters give.
#pragma once

#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "framework/views/ui_popup.h"
#include "model/stones/stone_types.h"

class Button;
class Image;
class Text;

struct StatViewInfo {
  StoneBuffType buffType = StoneBuffType::UnitHealth;
  std::string statName;
  Sprite buffIcon;
};

/// One line of the list.
class BuffStatViewItem : public Component {
 public:
  Ref<Image> buffIm;
  Ref<Text> buffNameTxt;
  Ref<Text> buffValueTxt;

  void ShowViews(const StatViewInfo& info);
};

class TotalStoneBuffInfosPopup : public UIPopup<TotalStoneBuffInfosPopup> {
 public:
  Ref<Button> outBtnClose;
  Ref<Button> bgClose;
  std::vector<StatViewInfo> infos;
  /// One for each of `infos`.
  std::vector<Ref<BuffStatViewItem>> items;

  void ShowOnEnable();

 private:
  void OnEnable() override { ShowOnEnable(); }
  void Start() override;
};

void LayOutTotalStoneBuffInfosPopup(TotalStoneBuffInfosPopup& popup);
