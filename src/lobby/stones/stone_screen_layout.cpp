/*
 * Builds the stone screen as a tree of nodes: a band of buffs on top, the scrolling collection in
 * the middle and the summon card at the bottom. AddStoneScreen creates the component first and
 * passes it to the helpers, which build their part and store the controls in its fields for the
 * screen to use later. Rows of stones are not built at once: LayOutRow goes to the list as a
 * template. The helpers share the constants below, so that the three areas keep clear of each
 * other.
 */
#include "engine/ui/recycling_list.h"
#include "framework/overlays/destination_point.h"
#include "framework/theme/theme.h"
#include "lobby/buffs/buff_stat_view.h"
#include "lobby/effects/reveal_effect.h"
#include "lobby/stones/stone_screen.h"
#include "model/stones/gacha_data.h"
#include "model/stones/stone_data.h"

namespace {

constexpr float SIDE = 30;
// Used both to place a cell in its row and to work out the list's row width, so the two change
// together.
constexpr float CELL_WIDTH = 244;
constexpr float BUFFS_HEIGHT = 120;
constexpr float SUMMON_Y = 44;
constexpr float SUMMON_HEIGHT = 400;

ItemStoneInfo& AddStoneCell(Node& row, int column) {
  // Columns stand edge to edge from the left: column 2 starts at 488. The gap between stones comes
  // from the tile, which is 32 narrower than its cell.
  const Placement placement =
      place::Left({CELL_WIDTH * static_cast<float>(column), 0}, {CELL_WIDTH, 260});
  RectTransform& node = row.AddRect("ItemStoneInfo", placement);
  theme::MakeButton(node, theme::ClickSound::Silent);
  auto& cell = node.Add<ItemStoneInfo>();

  const StoneTile tile = AddStoneTile(node, place::Top({0, -4}, {212, 212}));
  cell.stoneBgImg = tile.frame;
  cell.stoneIconImg = tile.shape;
  cell.miniIconIm = tile.miniIcon;
  // MiniIconOf picks from this pair by index, so the order of DefaultMiniIcons matters: damage
  // first, anything else second.
  cell.miniIconSprites = DefaultMiniIcons();
  // A child of the tile, not of the cell, so its band is measured from the tile's bottom edge.
  Node& tag = theme::AddPlate(tile.root, "Level", place::BottomBand(4, 46, 34),
                              theme::NIGHT.WithAlpha(0.85f))
                  .GetNode();
  cell.currentLevelTxt =
      theme::AddLabel(tag, "ItemStoneInfo.currentLevelTxt", place::Fill(4), "", theme::SMALL);

  // AddCopiesBar sizes its text and arrow from this placement's height.
  const CopiesBar copies = AddCopiesBar(node, "ItemStoneInfo.currentAmountTxt",
                                        place::Bottom({0, 2}, {196, theme::BAR_HEIGHT}));
  cell.processLvImg = copies.fill;
  cell.currentAmountTxt = copies.amount;
  cell.iconLeveup = copies.hint;
  return cell;
}

void LayOutRow(RectTransform& root) {
  auto& row = root.Add<GroupRowItemStone>();
  // The list's row width is counted with NUMBER_OF_CELLS_PER_ROW, so that constant and CELLS must
  // agree for the cells to fill the row exactly.
  for (int column = 0; column < GroupRowItemStone::CELLS; ++column) {
    row.rowCellViews[column] = AddStoneCell(root, column);
  }
}

Node& AddEmptyHint(Node& shelf) {
  RectTransform& hint = shelf.AddRect("EmptyHint", place::Sized({900, 700}));
  // Shares its centre with the picture added next and reaches 130 beyond it on each side, as a
  // halo.
  theme::AddGlow(hint, "Glow", place::Center({0, 110}, {560, 560}), theme::PURPLE);
  Node& picture =
      theme::AddIcon(hint, "Stones", place::Center({0, 110}, {300, 300}), "icons/tab_stones")
          .GetNode();
  AddGlitter(picture, 480, 380);
  theme::AddLabel(hint, "Title", place::BottomBand(140, 70), "No stones yet", theme::TITLE);
  theme::AddLabel(hint, "Advice", place::BottomBand(20, 110, 90),
                  "Summon one below. Every stone makes your army stronger for good.",
                  theme::LABEL.Sized(40).Colored(theme::CREAM).Wrapped());
  return hint;
}

void LayOutCollection(StoneScreen& screen, Node& shelf) {
  screen.cellViewTemplate = Template::Ui("Row", LayOutRow);
  screen.scroller =
      AddScrollView(shelf, "StoneScreen.scroller", place::Fill(10)).GetNode().Add<RecyclingList>();
  // To the list, one cell is a whole row of stones, hence the width of a full row.
  screen.scroller->cellSize.x = CELL_WIDTH * StoneScreen::NUMBER_OF_CELLS_PER_ROW;
  screen.scroller->padding = {0, 16, 0, 16};
  screen.emptyHint = AddEmptyHint(shelf);
}

void LayOutSummonLevel(StoneScreen& screen, Node& card) {
  theme::AddLabel(card, "Title", place::TopLeft({196, -34}, {500, 56}), "Summon Level",
                  theme::LABEL.Aligned(Align::Left));
  screen.processLevelGachaImg = theme::AddProgressBar(
      card, "Progress", place::TopLeft({190, -96}, {540, 56}), theme::BarColor::Gold);
  // AddProgressBar returns the fill, so the text goes on the fill's parent, the track. It then
  // spans the whole bar however little of it is filled.
  screen.processLeveGachaTxt = theme::AddLabel(*screen.processLevelGachaImg->GetNode().Parent(),
                                               "StoneScreen.processLeveGachaTxt", place::Fill(4),
                                               "", theme::LABEL.Sized(38));
  Node& badge =
      theme::AddIcon(card, "Badge", place::TopLeft({26, -14}, {160, 160}), "icons/star").GetNode();
  screen.levelGachaTxt = theme::AddLabel(badge, "StoneScreen.levelGachaTxt",
                                         place::Center({0, -8}, {90, 60}), "", theme::HEADING);
  screen.rateInfoBtn =
      theme::AddButton(card, "StoneScreen.rateInfoBtn", place::TopRight({-36, -40}, {220, 120}),
                       {.caption = "Rates", .color = theme::ButtonColor::Blue});
}

void LayOutSummonButtons(StoneScreen& screen, Node& card) {
  constexpr Vec2 SIZE{460, 176};
  const auto one = theme::AddPriceButton(
      card, "StoneScreen.summonBtn_x1", place::BottomLeft({36, 36}, SIZE),
      {.priceName = "StoneScreen.summonX1PriceTxt", .caption = "Summon x1", .icon = theme::GEM});
  // The tutorial looks up its target by destination type through DestinationPoint. The point sits
  // on the button itself, so the button is what the guides frame or point at.
  one.button.GetNode().Add<DestinationPoint>(DestinationType::StoneGachaPoint);
  screen.summonBtn_x1 = one.button;
  screen.summonX1PriceTxt = one.price;

  const auto ten = theme::AddPriceButton(
      card, "StoneScreen.summonBtn_x10", place::BottomRight({-36, 36}, SIZE),
      {.priceName = "StoneScreen.summonX10PriceTxt", .caption = "Summon x10", .icon = theme::GEM});
  screen.summonBtn_x10 = ten.button;
  screen.summonX10PriceTxt = ten.price;
}

}  // namespace

StoneScreen& AddStoneScreen(Node& parent) {
  auto& screen = parent.AddRect("StoneScreen", place::Fill()).Add<StoneScreen>();
  screen.stoneData = StoneData::GetInstance();
  screen.gachaData = GachaData::GetInstance();
  RectTransform& content = theme::AddTabScreenFrame(screen);

  screen.totalStoneBuffInfosBtn =
      AddBuffStatView(content, place::TopBand(16, BUFFS_HEIGHT, SIDE)).infoBtn;
  screen.totalStoneBuffInfosBtn->onClick.RemoveAllListeners();  // the screen plays the click

  // The top margin is 150 and the buffs end at 16 + 120 = 136; the bottom margin is 458 and the
  // summon card ends at 444. Both gaps are thus 14. A change to the buffs' offset of 16 has to be
  // made here too.
  const Margins shelf{SIDE, BUFFS_HEIGHT + 30, SIDE, SUMMON_Y + SUMMON_HEIGHT + 14};
  LayOutCollection(screen, theme::AddDarkInset(content, "Collection", place::Fill(shelf)));

  Node& card = theme::AddCard(content, "Summon", place::BottomBand(SUMMON_Y, SUMMON_HEIGHT, SIDE),
                              theme::CardColor::Purple);
  LayOutSummonLevel(screen, card);
  LayOutSummonButtons(screen, card);
  // The caller receives an inactive screen, with the fields above already filled, and has to
  // activate it to show it.
  screen.GetNode().SetActive(false);
  return screen;
}
