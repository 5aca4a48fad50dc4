/*
 * Builds the row of skill tiles and wires each part into the fields that `SkillViewItem` later
 * fills. The catalogue gives the number and order of the tiles. Texts and the skill's icon start
 * out empty, because the item sets them when the panel is enabled. Each state of a tile, cooling
 * down, locked or priced, has a canvas group of its own, so it can be shown or hidden as a whole.
 */
#include "battle/hud/skill_panel.h"
#include "battle/skills/skill_data.h"
#include "framework/overlays/destination_point.h"
#include "framework/theme/theme.h"

namespace {

constexpr Vec2 TILE_SIZE{164, 172};
/// From a card's edges to its face.
constexpr Margins FACE{7, 7, 7, 12};

void AddCoolDownCover(SkillViewItem& item) {
  Image& veil =
      theme::AddPlate(item.GetNode(), "CoolDown", place::Fill(FACE), theme::NIGHT.WithAlpha(0.35f));
  // The veil has no button of its own, so it is marked to catch the taps that fall on it during
  // the cool-down.
  veil.raycastTarget = true;
  item.hiddenGo = veil.GetNode().Add<CanvasGroup>();
  // Lies within the veil, so one group hides both. The veil dims the whole face and this plate
  // darkens the part still to wait for: with ordinary blending the overlap covers 1 - 0.65 x 0.3,
  // about 0.8 of the picture.
  item.progressFillIm = theme::AddPlate(veil.GetNode(), "SkillViewItem.progressFillIm",
                                        place::Fill(), theme::NIGHT.WithAlpha(0.7f));
  item.progressFillIm->fillMethod = FillMethod::Vertical;
}

void AddLockCover(SkillViewItem& item) {
  RectTransform& cover = theme::AddCard(item.GetNode(), "SkillViewItem.lockBtn", place::Fill(),
                                        theme::CardColor::Grey);
  item.lockGo = cover.Add<CanvasGroup>();
  // The button shares its node with the group, so the cover that shows the lock is also what
  // answers a tap with the unlock condition.
  item.lockBtn = theme::MakeButton(cover);
  theme::AddIcon(cover, "Lock", place::Top({0, -16}, {76, 76}), "icons/lock");
  item.unlockConditionTxt = theme::AddLabel(cover, "SkillViewItem.unlockConditionTxt",
                                            place::BottomBand(40, 40, 12), "", theme::SMALL);
}

void AddCost(SkillViewItem& item) {
  RectTransform& pill =
      AddImage(item.GetNode(), "Cost", place::Top({0, 34}, {136, 52}), "ui/pill").GetRect();
  item.costGo = pill.Add<CanvasGroup>();
  item.costTxt = theme::AddAmount(pill, "SkillViewItem.costTxt", place::Fill({10, 4, 12, 4}),
                                  theme::FOOD, theme::SMALL)
                     .text;
  auto& tint = pill.Add<ChangeGraphicColorView>();
  // Only the amount is listed, so the pill keeps its own look when the price gets too high.
  tint.graphics = {item.costTxt};
  tint.imColors = {Color::White(), theme::RED};
  item.costSelectView = pill.Add<CustomSelectViews>();
  item.costSelectView->views = {tint};
}

// The covers lie beside the button in the tree, not within it, so their taps never reach it.
SkillViewItem& AddSkillItem(Node& row, SkillType type) {
  RectTransform& root = row.AddRect("SkillViewItem", place::Sized(TILE_SIZE));
  auto& item = root.Add<SkillViewItem>();

  RectTransform& card =
      theme::AddCard(root, "SkillViewItem.skillBtn", place::Fill(), theme::CardColor::Purple);
  item.skillBtn = theme::MakeButton(card);
  item.skillIcon = theme::AddIcon(card, "Icon", place::Center({0, 6}, {120, 120}), "");
  // No other skill's card gets this point, so a search for it can end only at the golem.
  if (type == SkillType::SpawnGolem) card.Add<DestinationPoint>(DestinationType::SkillGolemPoint);

  // The tile is built up in layers: card, cool-down, lock, then price and name, which must stay
  // readable over the veil.
  AddCoolDownCover(item);
  AddLockCover(item);
  AddCost(item);
  item.skillNameTxt = theme::AddLabel(root, "SkillViewItem.skillNameTxt", place::BottomBand(0, 42),
                                      "", theme::SMALL);
  return item;
}

}  // namespace

SkillPanel& AddSkillPanel(Node& parent) {
  RectTransform& row = parent.AddRect("SkillPanel", place::Fill());
  row.Add<RowLayout>(28.f);
  auto& panel = row.Add<SkillPanel>();
  for (const SkillCfgInfo& skill : SkillData::GetInstance().skillInfos) {
    // Catalogue order matters here: `SkillPanel` gives item i the skill at index i.
    panel.skillViewItems.emplace_back(AddSkillItem(row, skill.skillType));
  }
  return panel;
}
