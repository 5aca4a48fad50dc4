/*
 * Builds the popup of summon rates: a frame, a level picker with two arrows, and a row of odds for
 * each rarity. The helpers store the controls in the popup or return them to be stored, and the
 * popup itself later writes the level and the percentages. Rows are placed by their index, which
 * is also the rarity's value, so one loop fixes both their position and the order of the texts.
 */
#include "framework/theme/theme.h"
#include "lobby/stones/stone_tile.h"
#include "lobby/stones/summon_rate_popup.h"
#include "model/stones/gacha_data.h"
#include "model/stones/sprite_loaders.h"

namespace {

constexpr float PICKER_HEIGHT = 160;
// From the top of one row to the top of the next, with a gap of 10 included.
constexpr float ROW_PITCH = 124;
/// The steel's shade: the pale grey of common stones would hardly show on the cream rows.
constexpr Color COMMON_NAME_COLOR = Color::Hex(0x7d8a9c);

Color NameColor(StoneRarityType rarity) {
  if (rarity == StoneRarityType::Common) return COMMON_NAME_COLOR;
  return SpriteLoaders::GetInstance().GetOutlineColor(rarity);
}

/// `facing` is 1 for an arrow to the left and -1 for one to the right.
CustomSelectButton& AddArrow(Node& picker, std::string name, const Placement& placement,
                             float facing) {
  Button& button =
      theme::AddButton(picker, std::move(name), placement, {.icon = "icons/arrow_left"});
  // One left-pointing picture serves both arrows: a horizontal scale of -1 mirrors it. Only the
  // icon is flipped, not the button around it.
  button.GetNode().Find("Icon")->SetLocalScale({facing, 1});
  CustomSelectButton& arrow = theme::MakeSelectable(button);
  // Swaps the button's own image between blue and grey, so an arrow that can lead no further looks
  // disabled.
  auto& look = theme::AddSelectView<ChangeImageSpriteView>(arrow);
  look.btnIm = button.GetNode().Get<Image>();
  look.selectSprite = theme::ButtonSprite(theme::ButtonColor::Blue);
  look.disableSprite = theme::ButtonSprite(theme::ButtonColor::Grey);
  return arrow;
}

void LayOutLevelPicker(SummonRatePopup& popup, Node& picker) {
  popup.prevBtn = AddArrow(picker, "SummonRatePopup.prevBtn", place::Left({0, 0}, {140, 124}), 1);
  popup.nextBtn = AddArrow(picker, "SummonRatePopup.nextBtn", place::Right({0, 0}, {140, 124}), -1);
  theme::AddLabel(picker, "Caption", place::TopBand(8, 50, 150), "Summon Level",
                  theme::BODY.Sized(40));
  popup.levelTxt =
      theme::AddLabel(picker, "SummonRatePopup.levelTxt", place::BottomBand(20, 80, 150), "",
                      theme::TITLE.Sized(76).Colored(theme::GOLD));
}

Text& AddOddsRow(Node& body, int index) {
  const auto rarity = static_cast<StoneRarityType>(index);
  const SpriteLoaders& looks = SpriteLoaders::GetInstance();
  // Below the picker and a gap of 10. Row 2 starts at 160 + 10 + 248 = 418; the last of the six,
  // row 5, starts at 790 and ends at 904.
  const float top = PICKER_HEIGHT + 10 + ROW_PITCH * static_cast<float>(index);
  Node& row = theme::AddInset(body, "Odds", place::TopBand(top, ROW_PITCH - 10));
  theme::AddIcon(row, "Frame", place::Left({14, 0}, {94, 94}), looks.GetRarityBg(rarity).Name());
  theme::AddLabel(row, "Rarity", place::Fill({130, 20, 240, 20}), std::string(RarityName(rarity)),
                  theme::LABEL.Sized(50).Colored(NameColor(rarity)).Aligned(Align::Left));
  // Starts empty and is returned, because the popup writes the percentage for whichever level is
  // being viewed.
  return theme::AddLabel(row, "SummonRatePopup.probabilitiesTxt", place::Right({-30, 0}, {220, 70}),
                         "", theme::LABEL.Sized(50).Aligned(Align::Right));
}

}  // namespace

void LayOutSummonRatePopup(SummonRatePopup& popup) {
  const auto frame = theme::AddPopupFrame(popup, {.title = "Summon Rates",
                                                  .size = {900, 1110},
                                                  .ribbon = theme::RibbonColor::Purple,
                                                  .outsideName = "bgCloseBtn"});
  popup.closeBtn = frame.closeBtn;
  popup.bgCloseBtn = frame.outsideBtn;
  popup.gachaData = GachaData::GetInstance();
  LayOutLevelPicker(popup, frame.body.AddRect("Level", place::TopBand(0, PICKER_HEIGHT)));
  // Each text is appended, so its index equals the rarity only if the list is empty at the start.
  // Laying out the same popup twice would break that.
  for (int rarity = 0; rarity < RARITY_COUNT; ++rarity) {
    popup.probabilitiesTxt.emplace_back(AddOddsRow(frame.body, rarity));
  }
}
