/*
 * Builds the battle HUD in code: coin counter, speed text, dock, unit cards, food bar, offers and
 * skill panel. AddBattleHud puts the BattleMediator on the parent, and the helpers store in it the
 * widgets that it drives later. Children added later are drawn over earlier ones, so the order of
 * the calls matters. Components that write to their texts as soon as they are enabled need those
 * references filled in before that.
 */
#include "battle/hud/battle_coin_collect_ui.h"
#include "battle/hud/battle_mediator.h"
#include "battle/hud/double_buff_view.h"
#include "battle/hud/food_widgets.h"
#include "battle/hud/game_speed_button.h"
#include "battle/hud/skill_panel.h"
#include "battle/hud/unit_spawn_item_ui.h"
#include "engine/core/type_name.h"
#include "framework/overlays/destination_point.h"
#include "framework/theme/theme.h"
#include "framework/widgets/idle_clips.h"
#include "framework/widgets/punch_scale.h"

namespace {

constexpr float DOCK_HEIGHT = 392;
constexpr Vec2 CARD_SIZE{324, 292};
constexpr Vec2 OFFER_SIZE{256, 124};
/// The offers and the food bar straddle the dock's upper edge, centred this far up the screen.
constexpr float FOOD_ROW_Y = 390;

// Bottom placement takes the lower edge, so half the height is subtracted to centre each item on
// the row. An offer 124 high starts at 328 and the food bar, 84 high, at 348; both have their
// middle at 390.
Placement InFoodRow(float x, Vec2 size) {
  return place::Bottom({x, FOOD_ROW_Y - size.y / 2}, size);
}

/// A green "x2" that pops up; hidden at first. The badge is the text's parent.
Text& AddBadge(Node& parent, std::string name, const Placement& placement) {
  Node& badge = theme::AddCard(parent, "Badge", placement, theme::CardColor::Green);
  badge.SetActive(false);
  badge.Add<ScaleUnitAnimation>().scaleOnEnableData.emplace();
  return theme::AddLabel(badge, std::move(name), place::Fill({10, 6, 10, 14}), "x2");
}

void AddDoubleBuffView(Node& parent, AirDropBuffType type, const Placement& placement) {
  RectTransform& root = parent.AddRect("DoubleBuffView", placement);
  // The view sits on the root and not on the badge. Hiding the badge would otherwise disable the
  // view and drop its listeners, and no later buff could show it again. The holder must be set
  // before the view is enabled, because OnEnable hides it at once.
  auto& view = root.Add<DoubleBuffView>();
  view.buffType = type;
  view.doubleValueTxt = AddBadge(root, "DoubleBuffView.doubleValueTxt", place::Fill());
  view.holderView = view.doubleValueTxt->GetNode().Parent();
}

void AddCoinCounter(Node& parent) {
  // Places the counter below the header, whatever its height.
  const float top = theme::HEADER_HEIGHT + 186;
  RectTransform& root = parent.AddRect("BattleCoinCollectUI", place::Top({12, -top}, {300, 136}));
  auto& counter = root.Add<BattleCoinCollectUI>();
  theme::AddPlate(root, "Shade", place::Fill({8, 20, 8, 0}), theme::NIGHT.WithAlpha(0.55f));
  const theme::Amount pill =
      theme::AddAmountPill(root, "BattleCoinCollectUI.coinCollectTxt",
                           place::TopBand(0, theme::PILL_HEIGHT), theme::COIN);
  pill.icon.GetNode().Add<DestinationPoint>(DestinationType::BattleCoinPoint);
  // Both texts must be in place before the counter is enabled, as OnEnable writes to them straight
  // away.
  counter.coinCollectTxt = pill.text;
  counter.coinMulTxt =
      theme::AddLabel(root, "BattleCoinCollectUI.coinMulTxt", place::BottomBand(6, 52, 14), "");
  AddDoubleBuffView(pill.root, AirDropBuffType::GoldEarnX2, place::Right({104, -2}, {100, 84}));
}

/// The hollow that a card stands in. It shows a padlock while the card's tier is locked.
RectTransform& AddCardSlot(Node& row) {
  RectTransform& slot = row.AddRect("Slot", place::Sized(CARD_SIZE));
  theme::AddPlate(slot, "Hollow", place::Fill({14, 14, 14, 18}), theme::OUTLINE.WithAlpha(0.6f));
  theme::AddIcon(slot, "Lock", place::Sized({100, 100}), "icons/lock").SetAlpha(0.35f);
  return slot;
}

UnitSpawnItemUI& AddUnitCard(Node& row) {
  // The card fills the slot and so covers the padlock while it is shown. Hiding the card leaves
  // the slot in the row, and the other cards keep their places.
  RectTransform& card = theme::AddCard(AddCardSlot(row), "UnitSpawnItemUI.spawnBtn", place::Fill(),
                                       theme::CardColor::Blue);
  auto& item = card.Add<UnitSpawnItemUI>();
  item.spawnBtn = theme::MakeButton(card, theme::ClickSound::Silent);
  item.stateColors = {theme::RED, Color::White()};

  // The portrait is a bust: its cut edge goes behind the price.
  item.unitIconIm = theme::AddIcon(card, "Portrait", place::Top({0, -8}, {212, 212}), "");
  // Added after the portrait and before the price, so it darkens the picture but leaves the price
  // readable.
  item.disableGo =
      theme::AddPlate(card, "Dimmer", place::Fill({7, 7, 7, 12}), theme::NIGHT.WithAlpha(0.62f))
          .GetNode();
  Node& tag = AddImage(card, "Price", place::Bottom({0, 22}, {268, 76}), "ui/pill").GetNode();
  item.meatPriceTxt = theme::AddAmount(tag, "UnitSpawnItemUI.meatPriceTxt",
                                       place::Fill({16, 6, 16, 6}), theme::FOOD, theme::HEADING)
                          .text;
  // AddBadge returns the text, but the node to show and hide is the badge around it.
  item.x2UnitGo = AddBadge(card, "UnitSpawnItemUI.x2Txt", place::TopRight({-8, -8}, {100, 84}))
                      .GetNode()
                      .Parent();
  return item;
}

void AddUnitCards(BattleMediator& mediator, Node& parent) {
  // The cards reach up to 22 + 292 = 314, just short of the offers, which start at 328.
  RectTransform& row = parent.AddRect("Units", place::BottomBand(22, CARD_SIZE.y));
  row.Add<RowLayout>(22.f);
  // Cards are added in tier order, since the mediator uses the position in unitItems as the tier.
  for (int tier = 0; tier < TIER_COUNT; ++tier) mediator.unitItems.emplace_back(AddUnitCard(row));
  mediator.unitItems.front()->GetNode().Add<DestinationPoint>(DestinationType::SpawnUnitPoint);
}

void AddFoodBar(Node& parent) {
  // The bar stands 22 right of the centre to make room for the large icon that sticks out on its
  // left, between it and the speed button.
  RectTransform& root = parent.AddRect("MeatProdutionUI", InFoodRow(22, {440, 84}));
  auto& bar = root.Add<MeatProdutionUI>();
  AddImage(root, "Track", place::Fill(), "ui/pill");
  // The fill is shown by scaling x, so its pivot lies on the left edge. With a centred pivot the
  // bar would grow from the middle both ways.
  bar.progressIm = AddImage(root, "MeatProdutionUI.progressIm",
                            place::Fill({36, 11, 11, 11}).WithPivot({0, 0.5f}), "ui/bar_orange")
                       .GetNode();
  bar.currentMeatTxt = theme::AddLabel(root, "MeatProdutionUI.currentMeatTxt",
                                       place::Fill({84, 6, 84, 6}), "0", theme::TITLE);
  theme::AddIcon(root, "Icon", place::Left({-46, 4}, {124, 124}), theme::FOOD)
      .GetNode()
      .Add<DestinationPoint>(DestinationType::FoodPoint);
  AddDoubleBuffView(root, AirDropBuffType::FoodEarnX2, place::Right({4, 0}, {100, 92}));
}

/// The video icon on the corner of an offer.
Node& AddAdMark(Node& offer) {
  return theme::AddIcon(offer, "Ad", place::TopRight({2, 34}, {68, 68}), "icons/ad").GetNode();
}

// Makes either kind of food offer. The type's name becomes the prefix of the node names, as in
// "MeatAdsButton.meatBtn", and the constraint guarantees the two fields filled in here. The "+0"
// is only a placeholder until Offer writes the amount.
template <std::derived_from<MeatRewardButton> T>
T& AddFoodOffer(Node& parent, theme::ButtonColor color) {
  const std::string prefix = TypeName<T>() + ".";
  Button& button = theme::AddButton(parent, prefix + "meatBtn", place::Fill(),
                                    {.caption = "+0", .icon = theme::FOOD, .color = color});
  T& offer = button.GetNode().Add<T>();
  offer.meatBtn = button;
  offer.meatRewardTxt = theme::NameCaption(button, prefix + "meatRewardTxt");
  return offer;
}

LockableControl AddFoodOffers(BattleMediator& mediator, Node& parent) {
  RectTransform& holder = parent.AddRect("FoodAds", InFoodRow(392, OFFER_SIZE));
  // A node of its own around the two buttons, whose own active flags are switched during the
  // battle.
  RectTransform& content = holder.AddRect("Offers", place::Fill());
  mediator.meatBtn = AddFoodOffer<MeatAdsButton>(content, theme::ButtonColor::Yellow);
  AddAdMark(mediator.meatBtn->GetNode());

  mediator.freeMeatBtn = AddFoodOffer<FreeMeatButton>(content, theme::ButtonColor::Green);
  // Both offers fill the same space, so the free one starts hidden; otherwise it would cover the
  // ad offer.
  mediator.freeMeatBtn->GetNode().SetActive(false);
  mediator.freeMeatBtn->GetNode().Add<DestinationPoint>(DestinationType::FreeMeatPoint);
  return {holder, content};
}

GameSpeedButton& AddSpeedButton(Node& parent) {
  Button& button = theme::AddButton(parent, "GameSpeedButton.adsBtn", InFoodRow(-392, OFFER_SIZE));
  Node& node = button.GetNode();
  auto& speed = node.Add<GameSpeedButton>();
  // One selection state drives two views: the sprite of the plate, and whether the ad mark is
  // shown.
  speed.adsBtn = theme::MakeSelectable(button);
  auto& plate = theme::AddSelectView<ChangeImageSpriteView>(*speed.adsBtn);
  // The plate is the button's own image, so the swap recolours the whole button.
  plate.btnIm = node.Get<Image>();
  plate.selectSprite = theme::ButtonSprite(theme::ButtonColor::Yellow);
  plate.disableSprite = theme::ButtonSprite(theme::ButtonColor::Blue);
  theme::AddSelectView<ChangeActiveObject>(*speed.adsBtn).activeObjects = {AddAdMark(node)};

  // The icon is made before the clips because both of them move this one node: one clip while
  // waiting, the other while the speed-up runs.
  Node& icon =
      theme::AddIcon(node, "Icon", place::Left({16, 8}, {76, 76}), "icons/speed").GetNode();
  speed.speedAnim = node.Add<ClipPlayer>();
  speed.speedAnim->clips = {PulseClip(GameSpeedButton::WAIT_CLIP, icon, 0.1f, 1.6f),
                            PulseClip(GameSpeedButton::RUNNING_CLIP, icon, 0.16f, 0.45f)};
  speed.speedTxt = theme::AddLabel(node, "GameSpeedButton.speedTxt", place::Fill({94, 12, 22, 28}),
                                   "", theme::LABEL.Sized(50));
  speed.speedUpDescriptionTxt = theme::AddLabel(node, "GameSpeedButton.speedUpDescriptionTxt",
                                                place::Top({0, 58}, {300, 54}), "");
  return speed;
}

}  // namespace

// The mediator is usable only when this has returned, since its food buttons are filled in by the
// return expression. Its progressGo is not set here and must be before ShowViews runs, because
// ShowOffers uses it.
BattleHudParts AddBattleHud(RectTransform& parent) {
  auto& mediator = parent.Add<BattleMediator>();
  AddCoinCounter(parent);
  mediator.currentSpeedTxt =
      theme::AddLabel(parent, "BattleMediator.currentSpeedTxt",
                      place::TopRight({-24, -theme::HEADER_HEIGHT - 200}, {260, 54}), "",
                      theme::LABEL.Aligned(Align::Right));

  // The dock comes before the cards and the food row, so that it lies behind them.
  AddImage(parent, "Dock", place::BottomBand(0, DOCK_HEIGHT), "ui/tab_bar");
  AddUnitCards(mediator, parent);
  AddFoodBar(parent);
  mediator.speedBtn = AddSpeedButton(parent);

  // The offers end at 390 + 62 = 452, which leaves 10 between them and the skills.
  RectTransform& skills = parent.AddRect("Skills", place::Bottom({0, 462}, {560, 172}));
  return {mediator, AddFoodOffers(mediator, parent), {skills, AddSkillPanel(skills).GetRect()}};
}
