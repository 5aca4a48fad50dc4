/// The lobby tab of the stones: the player's collection, the summon level, and the buttons that
/// summon one or ten stones for gems.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/numbers/kr_number.h"
#include "framework/views/base_view.h"
#include "lobby/stones/item_stone_info.h"

class Button;
class GachaData;
class RecyclingList;
class StoneData;

class StoneScreen : public BaseView {
 public:
  static constexpr int NUMBER_OF_CELLS_PER_ROW = GroupRowItemStone::CELLS;

  Ref<StoneData> stoneData;
  Ref<GachaData> gachaData;
  /// Its cells are the rows of the collection.
  Ref<RecyclingList> scroller;
  TemplateOf<GroupRowItemStone> cellViewTemplate;
  /// Stands in for the collection until the first stone.
  Ref<Node> emptyHint;
  Ref<CustomSelectButton> summonBtn_x1;
  Ref<CustomSelectButton> summonBtn_x10;
  Ref<Text> summonX1PriceTxt;
  Ref<Text> summonX10PriceTxt;
  Ref<Text> levelGachaTxt;
  Ref<Text> processLeveGachaTxt;
  Ref<Image> processLevelGachaImg;
  Ref<Button> totalStoneBuffInfosBtn;
  Ref<Button> rateInfoBtn;

  void ShowViews() override;
  /// The collection shows the change in the next frame.
  void LoadStoneData();
  void LoadLevelGacha();
  void StatusSummonBtn();
  KRNumber GetPriceSummon(int gachaCount) const;
  void Summon(int gachaCount);
  /// Only the sound: the popup is opened by the `BuffStatView` that shares the button.
  void ShowTotalStoneBuffInfosPopup();
  /// Rich text, a line for each bonus that the player's stones give.
  std::string GetTotalStoneBuffInfos() const;

  // The rows of the collection: how many, how tall, and what is in one.
  int GetNumberOfCells() const;
  static float GetCellViewSize() { return 270; }
  void GetCellView(Node& row, int dataIndex) const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool CanPay(int gachaCount) const;
  void ReloadGrid();

  std::vector<StoneItem*> _stoneItemData;
};

StoneScreen& AddStoneScreen(Node& parent);
