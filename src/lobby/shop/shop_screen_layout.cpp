/*
 * Builds the shop tab as one scrolling list: the speed card, then a shelf of gem packs and a shelf
 * of coin boosts. The number of cards on a shelf comes from the catalogue, since `ShopScreen`
 * pairs cards and packs by index. The cards are made without their pack's data, which
 * `ShopItem::ShowViews` and `ShopUnlockGameSpeedItem::ShowViews` fill in later. The screen starts
 * hidden.
 */
#include "framework/theme/theme.h"
#include "lobby/shop/shop_item.h"
#include "lobby/shop/shop_screen.h"
#include "services/shop/shop_data.h"

namespace {

constexpr float LIST_WIDTH = 1020;
constexpr Vec2 CARD_GAP{18, 18};

// The look of one group of packs. `columns` also sets the width of its cards, which `AddShelf`
// works out from the list's width.
struct Shelf {
  const char* title;
  theme::RibbonColor ribbon;
  theme::CardColor card;
  int columns;
  float cardHeight;
};

constexpr Shelf GEM_SHELF{"Gems", theme::RibbonColor::Purple, theme::CardColor::Purple, 3, 450};
constexpr Shelf COIN_SHELF{"Coin Boosts", theme::RibbonColor::Red, theme::CardColor::Blue, 2, 490};

/// The three lie in one place, and the card shows that of its pack's price.
void AddPriceButtons(ShopItem& item) {
  Node& card = item.GetNode();
  // On the gem shelf, whose cards are 328 wide, the button's 284 leaves 22 on each side.
  const Placement foot = place::Bottom({0, 28}, {284, 120});
  item.iapBtn = theme::AddButton(card, "ShopItem.iapBtn", foot);
  item.productCostTxt = theme::NameCaption(*item.iapBtn, "ShopItem.productCostTxt");
  item.productCostTxt->SetStyle(theme::LABEL.Sized(50));

  const auto ad = theme::AddPriceButton(card, "ShopItem.adsBtn", foot,
                                        {.priceName = "ShopItem.watchAdsTxt", .icon = "icons/ad"});
  // Replaces the sprite for the selected state, which `ShopItem::ShowPrice` turns on when the pack
  // can be bought.
  ad.button.GetNode().Get<ChangeImageSpriteView>()->selectSprite =
      theme::ButtonSprite(theme::ButtonColor::Yellow);
  item.adsBtn = ad.button;
  item.watchAdsTxt = ad.price;

  const auto gems = theme::AddPriceButton(card, "ShopItem.gemBtn", foot,
                                          {.priceName = "ShopItem.gemCostTxt", .icon = theme::GEM});
  item.gemBtn = gems.button;
  item.gemCostTxt = gems.price;
}

ShopItem& AddPackCard(Node& grid, theme::CardColor color) {
  RectTransform& card = theme::AddCard(grid, "ShopItem", {}, color);
  auto& item = card.Add<ShopItem>();
  // The picture gets what the texts leave: 74 is kept at the top for the description, which ends
  // at 22 + 54 = 76, and 214 at the foot for the reward, which reaches 154 + 58 = 212. A gem card
  // of 450 leaves it 162 in height.
  RectTransform& stage = card.AddRect("Stage", place::Fill({20, 74, 20, 214}));
  theme::AddGlow(stage, "Glow", place::Sized({280, 280}), Color::White());
  item.bg = theme::AddIcon(stage, "Picture", place::Fill(-8), "");
  item.description = theme::AddLabel(card, "ShopItem.description", place::TopBand(22, 54, 20));

  // Used for both the gem amount and the coin text. It begins at 154, just above the price
  // buttons, which end at 28 + 120 = 148.
  const Placement reward = place::BottomBand(154, 58, 24);
  const theme::Amount gems =
      theme::AddAmount(card, "ShopItem.rewardCountTxt", reward, theme::GEM, theme::LABEL.Sized(52));
  item.gemInfoGo = gems.root;
  item.rewardCountTxt = gems.text;
  item.packDescriptionTxt = theme::AddLabel(card, "ShopItem.packDescriptionTxt", reward, "",
                                            theme::LABEL.Colored(theme::GOLD));
  AddPriceButtons(item);
  return item;
}

std::vector<Ref<ShopItem>> AddShelf(Node& list, const Shelf& shelf, std::size_t count) {
  RectTransform& heading = list.AddRect("Heading", place::Sized({LIST_WIDTH, 104}));
  theme::AddPlate(heading, "Rule", place::Center({0, 0}, {LIST_WIDTH, 10}),
                  Color::White().WithAlpha(0.2f));
  Text& title =
      theme::AddRibbon(heading, "Title", place::Center({0, -8}, {760, theme::RIBBON_HEIGHT}),
                       shelf.title, shelf.ribbon);
  // The text's parent is scaled, and not the text alone, so that plate and letters shrink
  // together.
  title.GetNode().Parent()->SetLocalScale(0.74f);

  const auto columns = static_cast<float>(shelf.columns);
  // The cards and the gaps between them fill the list's width exactly. Three columns give (1020 +
  // 18) / 3 - 18 = 328, and 3 * 328 + 2 * 18 is 1020 again; two columns give 501.
  const Vec2 cell{(LIST_WIDTH + CARD_GAP.x) / columns - CARD_GAP.x, shelf.cardHeight};
  // The height is left at 0 because `fitContent` sizes the grid by its rows, however many packs
  // there are.
  RectTransform& grid = list.AddRect("Cards", place::Sized({LIST_WIDTH, 0}));
  grid.Add<GridLayout>(cell, CARD_GAP, shelf.columns).fitContent = true;
  std::vector<Ref<ShopItem>> cards;
  while (cards.size() < count) cards.emplace_back(AddPackCard(grid, shelf.card));
  return cards;
}

ShopUnlockGameSpeedItem& AddSpeedCard(Node& list) {
  RectTransform& card = theme::AddCard(list, "ShopUnlockGameSpeedItem",
                                       place::Sized({LIST_WIDTH, 280}), theme::CardColor::Gold);
  auto& item = card.Add<ShopUnlockGameSpeedItem>();
  RectTransform& stage = card.AddRect("Stage", place::Left({40, 6}, {256, 256}));
  theme::AddGlow(stage, "Glow", place::Fill(), Color::White());
  theme::AddIcon(stage, "Picture", place::Fill(20), "shop/speed_2");
  // The speed is written over the picture as text, so the card can move on to the next pack while
  // the picture stays the same.
  item.descriptionTxtWithIcon = theme::AddLabel(
      stage, "ShopUnlockGameSpeedItem.descriptionTxtWithIcon",
      place::BottomRight({10, 16}, {170, 80}), "", theme::TITLE.Colored(theme::GREEN));

  // Its left edge is at 1020 - 36 - 640 = 344, in line with the promise below it.
  item.descriptionTxt = theme::AddLabel(card, "ShopUnlockGameSpeedItem.descriptionTxt",
                                        place::TopRight({-36, -28}, {640, 76}), "",
                                        theme::HEADING.Aligned(Align::Left));
  theme::AddLabel(card, "Promise", place::BottomLeft({344, 42}, {330, 120}),
                  "Faster battles, yours forever!", theme::BODY.Sized(40).Aligned(Align::Left));
  // The button begins at 1020 - 32 - 300 = 688, which leaves 14 after the promise that ends at 344
  // + 330 = 674.
  item.buyBtn = theme::AddButton(card, "ShopUnlockGameSpeedItem.buyBtn",
                                 place::BottomRight({-32, 34}, {300, 134}));
  item.productCostTxt = theme::NameCaption(*item.buyBtn, "ShopUnlockGameSpeedItem.productCostTxt");
  return item;
}

/// It is cut off along the foot of the header's ribbon, so that no card shows beside the ribbon,
/// and runs on behind the tab bar, so that none is cut off in the open below.
Node& AddList(Node& content) {
  constexpr float BELOW = 40;
  // The negative inset lets the view reach 40 past the foot of its parent.
  const Placement view = place::Fill({0, 0, 0, -BELOW});
  Node& list = *theme::AddScrollList(content, "ShopScreen.list", view, CARD_GAP.y).content;
  // The padding at the foot makes up for the 40 that run on below and adds two gaps, 40 + 36 = 76,
  // so that the last card can be scrolled clear.
  list.Get<ColumnLayout>()->padding = {0, CARD_GAP.y, 0, BELOW + 2 * CARD_GAP.y};
  return list;
}

}  // namespace

ShopScreen& AddShopScreen(Node& parent) {
  RectTransform& root = parent.AddRect("ShopScreen", place::Fill());
  // Switched off before the component is added, so that the screen is not enabled while its card
  // lists are still empty.
  root.SetActive(false);
  // The screen keeps a reference to the catalogue, which must therefore outlive it.
  auto& screen = root.Add<ShopScreen>(ShopData::Instance());
  Node& list = AddList(theme::AddTabScreenFrame(screen));
  // The order of these three calls is the order of the list from the top.
  screen.speedUpItem = AddSpeedCard(list);
  screen.items = AddShelf(list, GEM_SHELF, screen.shopData.packInfos.size());
  screen.packGoldItems = AddShelf(list, COIN_SHELF, screen.shopData.packGoldInfos.size());
  return screen;
}
