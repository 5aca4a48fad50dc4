/*
 * Builds the upgrade screen and stores the widgets it makes in the fields of the view, its cards
 * and its rows. AddUpgradeView is the way in: it places the army, the unit cards and the two stat
 * rows on one pop-in node, and fills the view's lists in the order in which the view later indexes
 * them. The vertical positions are chained from the bottom up, so a change to one height moves
 * what lies above it. The view is handed back inactive.
 */
#include "engine/animation/clip_player.h"
#include "framework/overlays/destination_point.h"
#include "framework/theme/theme.h"
#include "lobby/effects/age_diorama.h"
#include "lobby/effects/reveal_effect.h"
#include "lobby/upgrades/unit_unlock_item.h"
#include "lobby/upgrades/upgrade_stat_item.h"
#include "lobby/upgrades/upgrade_view.h"
#include "model/ages/timeline_data.h"

namespace {

constexpr float SIDE = 30;
constexpr float GAP = 14;
constexpr float ROW_HEIGHT = 176;
constexpr Vec2 CARD_SIZE{330, 520};

// From the bottom up; the picture of the army takes what is left.
constexpr float CRYSTAL_ROW_Y = 44;
// 44 + 176 + 14 = 234. By the same steps the cards start at 424 and the army at 958.
constexpr float FOOD_ROW_Y = CRYSTAL_ROW_Y + ROW_HEIGHT + GAP;
constexpr float CARDS_Y = FOOD_ROW_Y + ROW_HEIGHT + GAP;
constexpr float ARMY_Y = CARDS_Y + CARD_SIZE.y + GAP;

// Returns the label, still without text, so that the card can keep it among its stats.
Text& AddUnitStat(Node& card, float top, std::string_view icon) {
  Node& strip =
      theme::AddPlate(card, "Stat", place::TopBand(top, 54, 26), theme::NIGHT.WithAlpha(0.45f))
          .GetNode();
  theme::AddIcon(strip, "Icon", place::Left({-4, 0}, {60, 60}), icon);
  return theme::AddLabel(strip, "UnitUnlockItem.unitStatInfos", place::Fill({62, 4, 16, 4}), "",
                         theme::LABEL.Sized(40));
}

void LayOutPortrait(UnitUnlockItem& item, Node& card) {
  Node& niche = theme::AddInset(card, "Niche", place::TopBand(22, 236, 22));
  item.iconUnit = theme::AddIcon(niche, "Portrait", place::Bottom({0, 6}, {230, 230}), "");
  item.unlockAnim = AddRevealEffect(item.iconUnit->GetNode(), 230);
  // The button is larger than its picture, for the finger's sake.
  RectTransform& info = card.AddRect("UnitUnlockItem.infoBtn", place::TopRight({4, 4}, {110, 110}));
  // An inset of 18 on each side leaves a picture of 74 in the button of 110.
  theme::AddIcon(info, "Icon", place::Fill(18), "icons/info");
  item.infoBtn = theme::MakeButton(info);
}

UnitUnlockItem& AddUnitCard(Node& parent, int tier) {
  // The step is 330 + 14 + 1 = 345, so tiers 0, 1 and 2 stand at -345, 0 and 345. Tier 1 is taken
  // as the middle, and another number of tiers would leave the cards off centre.
  const float x = static_cast<float>(tier - 1) * (CARD_SIZE.x + GAP + 1);
  RectTransform& card =
      theme::AddCard(parent, "UnitUnlockItem", place::Bottom({x, CARDS_Y}, CARD_SIZE));
  auto& item = card.Add<UnitUnlockItem>();
  item.frameIm = card.Get<Image>();
  item.frameSprites = {theme::CardSprite(theme::CardColor::Blue),
                       theme::CardSprite(theme::CardColor::Night)};
  // The strips are 54 high, so the first runs from 268 to 322 and the second starts 8 below it.
  item.unitStatInfos = {AddUnitStat(card, 268, "icons/sword"),
                        AddUnitStat(card, 330, "icons/heart")};
  item.unitNameTxt =
      theme::AddLabel(card, "UnitUnlockItem.unitNameTxt", place::BottomBand(40, 84, 24));

  // The button's band, 20 to 130 from the foot of the card, takes in the name's, 40 to 124, so the
  // button covers the name while both are shown.
  const auto unlock =
      theme::AddPriceButton(card, "UnitUnlockItem.unlockBtn", place::BottomBand(20, 110, 20),
                            {.priceName = "UnitUnlockItem.priceTxt",
                             .icon = theme::COIN,
                             .sound = theme::ClickSound::Silent});
  item.unlockBtn = unlock.button;
  item.priceTxt = unlock.price;
  LayOutPortrait(item, card);
  return item;
}

UpgradeStatItem& AddStatRow(Node& parent, float y, UpgradeStatType type, std::string title,
                            std::string_view icon) {
  RectTransform& row =
      theme::AddCard(parent, "UpgradeStatItem", place::BottomBand(y, ROW_HEIGHT, SIDE));
  auto& item = row.Add<UpgradeStatItem>();
  item.statType = type;
  theme::AddLabel(row, "Title", place::TopLeft({180, -24}, {440, 50}), std::move(title),
                  theme::BODY.Sized(42).Aligned(Align::Left));
  item.valueTxt =
      theme::AddLabel(row, "UpgradeStatItem.valueTxt", place::TopLeft({180, -76}, {440, 66}), "",
                      theme::HEADING.Aligned(Align::Left));

  // The theme's own click is silenced because UpgradeStatItem::BuyLevel plays a sound for each
  // level, whether it was bought by a tap or by a hold.
  const auto upgrade = theme::AddHoldPriceButton(
      row, "UpgradeStatItem.upgradeBtn", place::Right({-24, 2}, {350, 128}),
      {.priceName = "UpgradeStatItem.priceUpgradeTxt", .sound = theme::ClickSound::Silent});
  item.upgradeBtn = upgrade.button;
  item.priceUpgradeTxt = upgrade.price;
  Node& picture = theme::AddIcon(row, "Icon", place::Left({30, 5}, {128, 128}), icon).GetNode();
  item.upgradeAnim = AddRevealEffect(picture, 128);
  return item;
}

}  // namespace

UpgradeView& AddUpgradeView(Node& parent) {
  auto& view = parent.AddRect("UpgradeView", place::Fill()).Add<UpgradeView>();
  view.ageData = AllTimelineData::GetInstance();
  RectTransform& content = theme::AddPopIn(view);
  view.army = AddAgeDiorama(content, "Army", place::Fill({SIDE, 20, SIDE, ARMY_Y}));
  for (int tier = 0; tier < TIER_COUNT; ++tier) {
    view.unlockItems.emplace_back(AddUnitCard(content, tier));
  }

  UpgradeStatItem& food = AddStatRow(content, FOOD_ROW_Y, UpgradeStatType::FoodProduction,
                                     "Food Production", theme::FOOD);
  food.upgradeBtn->GetNode().Add<DestinationPoint>(DestinationType::UpgradeFoodButtonPoint);
  // UpgradeView::ShowViews picks a row's record by its position here, and BuyLevel picks it by the
  // row's type, so the two must agree. In the other order each row would show the other stat's
  // level until its first purchase.
  view.upgradeItems = {food, AddStatRow(content, CRYSTAL_ROW_Y, UpgradeStatType::CrystalHealth,
                                        "Crystal Health", "icons/crystal")};
  view.GetNode().SetActive(false);
  return view;
}
