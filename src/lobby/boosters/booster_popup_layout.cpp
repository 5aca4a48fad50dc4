/*
 * Builds the popup's node tree in code and wires the nodes into the fields that the components use
 * later. The VIP card comes first, then one row for each entry of `ROWS`, then a note at the
 * bottom. A row is made of a picture on the left, texts and a progress bar beside it, and a button
 * with three stacked faces. The texts that change are created blank here, and
 * `BlessingItemUI::Init` fills them in.
 */
#include <array>

#include "framework/theme/theme.h"
#include "lobby/boosters/blessing_item_ui.h"
#include "lobby/boosters/booster_popup.h"
#include "lobby/boosters/booster_vip_ui.h"
#include "model/boosters/booster_data.h"

namespace {

constexpr float VIP_HEIGHT = 250;
constexpr float ROW_HEIGHT = 262;
constexpr float GAP = 16;
/// Where a row's texts begin, right of its picture.
constexpr float TEXT_LEFT = 236;

// What sets one row apart from the others; the name, picture and numbers come from the blessing
// itself.
struct RowLook {
  BoosterType type;
  theme::CardColor color;
  std::string_view statIcon;
  const char* statName;
};

// The order here is the order of the rows from top to bottom.
constexpr std::array<RowLook, 3> ROWS{{
    {BoosterType::Food, theme::CardColor::Gold, theme::FOOD, "Food/s"},
    {BoosterType::Attack, theme::CardColor::Blue, "icons/sword", "Attack"},
    {BoosterType::Hp, theme::CardColor::Green, "icons/heart", "Health"},
}};

// Reads the blessing through the row, so `boosterData` and `boosterType` must be set already. The
// same holds for `AddBonus`.
void AddPicture(BlessingItemUI& row, const RowLook& look) {
  // The tile spans x from 24 to 216, which leaves 20 before the texts at `TEXT_LEFT`.
  Node& tile = theme::AddCard(row.GetNode(), "Tile", place::Left({24, 8}, {192, 200}), look.color);
  theme::AddIcon(tile, "Icon", place::Center({0, 14}, {150, 150}), "")
      .SetSprite(row.MyBlessingItem().icon);

  Node& tag = AddImage(tile, "Level", place::Bottom({0, -10}, {140, 56}), "ui/pill").GetNode();
  theme::AddLabel(tag, "Caption", place::Left({20, 0}, {48, 44}), "Lv.",
                  theme::SMALL.Colored(theme::GOLD));
  row.levelText = theme::AddLabel(tag, "BlessingItemUI.levelText", place::Right({-18, 0}, {52, 44}),
                                  "", theme::SMALL.Sized(38));
}

void AddBonus(BlessingItemUI& row, const RowLook& look) {
  Node& card = row.GetNode();
  theme::AddLabel(card, "Name", place::TopLeft({TEXT_LEFT, -26}, {410, 56}),
                  row.MyBlessingItem().nameBlessing, theme::BODY.Sized(44).Aligned(Align::Left));
  // The stat line is packed by hand: the icon spans 236 to 292, the name 298 to 424, and the value
  // starts at 426. A wider name needs the value moved as well.
  theme::AddIcon(card, "Stat", place::Left({TEXT_LEFT, 10}, {56, 56}), look.statIcon);
  theme::AddLabel(card, "StatName", place::Left({TEXT_LEFT + 62, 8}, {126, 50}), look.statName,
                  theme::NOTE.Colored(theme::INK).Aligned(Align::Left));
  row.blessingValue = theme::AddLabel(card, "BlessingItemUI.blessingValue",
                                      place::Left({TEXT_LEFT + 190, 10}, {140, 60}), "",
                                      theme::HEADING.Colored(theme::GREEN).Aligned(Align::Left));

  row.fill = theme::AddProgressBar(card, "BlessingItemUI.fill",
                                   place::BottomLeft({TEXT_LEFT, 42}, {324, theme::BAR_HEIGHT}),
                                   theme::BarColor::Blue);
  // Hangs on the fill's parent, not on the fill, so the text is placed against the whole bar
  // however full it is.
  row.processText = theme::AddLabel(*row.fill->GetNode().Parent(), "BlessingItemUI.processText",
                                    place::Fill(4), "", theme::SMALL);
}

// Each face covers the whole button, so the three lie on top of one another until
// `BlessingItemUI::SetUpButton` leaves one active.
Node& AddFace(Node& button, std::string name, theme::ButtonColor color, std::string_view icon,
              std::string caption) {
  Image& plate = AddImage(button, std::move(name), place::Fill(), "");
  plate.SetSprite(theme::ButtonSprite(color));
  theme::AddAmount(plate.GetNode(), "BlessingItemUI.stateText", place::Fill({20, 26, 20, 42}), icon)
      .text.SetText(caption);
  return plate.GetNode();
}

void AddUseButton(BlessingItemUI& row) {
  using theme::ButtonColor;
  RectTransform& button =
      row.GetNode().AddRect("BlessingItemUI.useBtn", place::BottomRight({-24, 32}, {244, 132}));
  // Silent because `BlessingItemUI::OnUseBtn` plays the click itself; any other choice would sound
  // twice.
  row.useBtn = theme::MakeButton(button, theme::ClickSound::Silent);
  row.freeObj = AddFace(button, "Free", ButtonColor::Green, "icons/star", "Free");
  row.isNotUseObj = AddFace(button, "Ad", ButtonColor::Yellow, "icons/ad", "Use");
  row.isUsingObj = AddFace(button, "Running", ButtonColor::Blue, "icons/check", "Active");

  row.timerText = theme::AddAmount(row.GetNode(), "BlessingItemUI.timerText",
                                   place::TopRight({-28, -30}, {176, 50}), "icons/clock",
                                   theme::LABEL.Sized(40))
                      .text;
}

void AddRow(Node& body, const RowLook& look, float top) {
  auto& row =
      theme::AddCard(body, "BlessingItemUI", place::TopBand(top, ROW_HEIGHT)).Add<BlessingItemUI>();
  // Set these two before the calls below, which look up the blessing's icon and name through them.
  row.boosterData = BoosterData::GetInstance();
  row.boosterType = look.type;
  AddPicture(row, look);
  AddBonus(row, look);
  AddUseButton(row);
}

}  // namespace

void LayOutBoosterPopup(BoosterPopup& popup) {
  const auto frame = theme::AddPopupFrame(popup, {.title = "Blessings", .size = {990, 1360}});
  // `BoosterPopup::Start` adds its listener to this button, so the layout has to be done before
  // then.
  popup.closeBtn = frame.closeBtn;

  AddBoosterVipCard(frame.body, place::TopBand(0, VIP_HEIGHT));
  // The rows start at 250 + 16 = 266 and follow every 262 + 16 = 278, so at 266, 544 and 822; the
  // last one ends at 1084. A fourth row or a taller card must still leave room for the note.
  float top = VIP_HEIGHT + GAP;
  for (const RowLook& look : ROWS) {
    AddRow(frame.body, look, top);
    top += ROW_HEIGHT + GAP;
  }
  theme::AddLabel(frame.body, "Note", place::BottomBand(4, 60),
                  "A blessing's time runs only in battle.", theme::NOTE);
}

BoosterButton& AddBoosterBadge(Node& button) {
  auto& badge = button.Add<BoosterButton>();
  // `BoosterButton::ShowViews` switches this dot, so it must be set before that runs.
  badge.notifyGo = theme::AddRedDot(button, "BoosterButton.notifyGo");
  return badge;
}
