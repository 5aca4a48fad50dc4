/*
 * Builds the popup's frame, the table of stats and one line for each of them. Names, icons and
 * values are not set on the lines here; TotalStoneBuffInfosPopup::ShowOnEnable fills them from the
 * table.
 */
#include "framework/theme/theme.h"
#include "lobby/buffs/total_stone_buff_infos_popup.h"

namespace {

BuffStatViewItem& AddLine(Node& list) {
  // The parent's column layout stacks the lines, so only a size is given. Within the 792, the icon
  // ends at 114, the name runs from 134 to 524 and the value starts at 792 - 28 - 230 = 534.
  RectTransform& line = theme::AddInset(list, "BuffStatViewItem", place::Sized({792, 128}));
  auto& item = line.Add<BuffStatViewItem>();
  item.buffIm = theme::AddIcon(line, "Icon", place::Left({22, 0}, {92, 92}), "");
  item.buffNameTxt =
      theme::AddLabel(line, "BuffStatViewItem.buffNameTxt", place::Left({134, 0}, {390, 70}), "",
                      theme::BODY.Aligned(Align::Left));
  item.buffValueTxt =
      theme::AddLabel(line, "BuffStatViewItem.buffValueTxt", place::Right({-28, 0}, {230, 70}), "",
                      theme::HEADING.Colored(theme::GREEN).Aligned(Align::Right));
  return item;
}

}  // namespace

void LayOutTotalStoneBuffInfosPopup(TotalStoneBuffInfosPopup& popup) {
  const auto frame = theme::AddPopupFrame(popup, {.title = "Total Bonuses",
                                                  .size = {920, 732},
                                                  .closeName = "outBtnClose",
                                                  .outsideName = "bgClose"});
  popup.outBtnClose = frame.closeBtn;
  popup.bgClose = frame.outsideBtn;
  // Only the factors that a battle applies.
  popup.infos = {
      {StoneBuffType::UnitAttack, "Unit Attack", Sprite("icons/sword")},
      {StoneBuffType::UnitHealth, "Unit Health", Sprite("icons/heart")},
      {StoneBuffType::BaseHealth, "Crystal Health", Sprite("icons/crystal")},
  };

  // The 100 left free at the bottom holds the hint, whose band is 80 tall.
  RectTransform& list = frame.body.AddRect("Lines", place::Fill({0, 10, 0, 100}));
  // Three lines take 3 * 128 + 2 * 16 = 416. Each further entry in `infos` adds a line by itself
  // and needs 144 more.
  list.Add<ColumnLayout>(16.f);
  while (popup.items.size() < popup.infos.size()) popup.items.emplace_back(AddLine(list));
  theme::AddLabel(frame.body, "Hint", place::BottomBand(0, 80),
                  "Summon stones and use boosters to raise these.", theme::NOTE);
}
