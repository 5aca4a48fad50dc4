/// The cells of the stone collection, and their rows.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "lobby/stones/stone_tile.h"

/// One owned stone. Its node carries the button that opens the stone's details.
class ItemStoneInfo : public Component {
 public:
  Ref<Image> stoneBgImg;
  Ref<Image> stoneIconImg;
  Ref<Text> currentLevelTxt;
  Ref<Text> currentAmountTxt;
  Ref<Image> processLvImg;
  Ref<Node> iconLeveup;
  Ref<Image> miniIconIm;
  MiniIconSprites miniIconSprites;

  /// Null hides the cell.
  void SetData(StoneItem* stone);
  void OnUpdateItem(StoneItem& stone);
  void EffectCanUpdate(bool canUpdate);

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowDetails();

  StoneItem* _data = nullptr;
  Tween _action;
};

class GroupRowItemStone : public Component {
 public:
  static constexpr int CELLS = 4;

  std::array<Ref<ItemStoneInfo>, CELLS> rowCellViews;

  void SetData(const std::vector<StoneItem*>& stones, int startingIndex);
};
