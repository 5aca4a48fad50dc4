/*
 * Builds what surrounds the tab screens: a backdrop on the canvas, then a safe area holding the
 * screens, the header and the UIManager with its tab bar. One table gives each tab its look, place
 * and lock. The tabs get buttons and badges here but no views. The caller supplies those through
 * SetScreen before the manager first shows a tab, since ChangeViews calls into every view.
 */
#include <optional>

#include "framework/overlays/destination_point.h"
#include "framework/theme/theme.h"
#include "framework/views/screen_fitting.h"
#include "lobby/locks/feature_unlock_item.h"
#include "lobby/navigation/general_header_ui.h"
#include "lobby/navigation/lobby_frame.h"
#include "lobby/navigation/player_currency_view.h"

namespace {

/// How far the bars reach past the safe area, to lie under a notch or a system bar.
constexpr float BLEED = 200;
constexpr float HEADER_BAR_HEIGHT = 150;
constexpr float TITLE_SCALE = 0.74f;
constexpr float TAB_PLANK_HEIGHT = 208;

struct TabLook {
  const char* caption;
  const char* icon;
  /// Shares of the bar's width.
  float left;
  float right;
  std::optional<FeatureType> feature;
  std::optional<DestinationType> point;
};

// The entries follow the order of UIManager::Tab, while the shares set the order on screen: Shop
// from 0 to 0.19, Upgrades to 0.38, Battle to 0.62, Stones to 0.81 and Dungeons to 1. Each share
// starts where its neighbour ends, so a change to one edge needs the same change next door. Battle
// names no feature and is therefore never locked.
constexpr std::array<TabLook, UIManager::TAB_COUNT> TABS{{
    {"Battle", "icons/tab_battle", 0.38f, 0.62f},
    {"Upgrades", "icons/tab_upgrade", 0.19f, 0.38f, FeatureType::Upgrade,
     DestinationType::UpgradePanelButtonPoint},
    {"Stones", "icons/tab_stones", 0.62f, 0.81f, FeatureType::Stone,
     DestinationType::StonePanelButtonPoint},
    {"Shop", "icons/tab_shop", 0, 0.19f, FeatureType::Shop},
    {"Dungeons", "icons/tab_dungeon", 0.81f, 1, FeatureType::Dungeon,
     DestinationType::DungeonScreenPoint},
}};

// `x` is the offset from the right edge of `bar`, so it is negative for a counter that lies
// inside.
void AddCounter(Node& bar, PlayerCurrencyType type, float x) {
  const bool isCoin = type == PlayerCurrencyType::Coin;
  RectTransform& node = bar.AddRect("PlayerCurrencyView", place::TopRight({x, -14}, {390, 104}));
  auto& view = node.Add<PlayerCurrencyView>();
  view.type = type;

  const theme::Amount pill = theme::AddAmountPill(node, "PlayerCurrencyView.playerCurrencyTxt",
                                                  place::Left({24, 0}, {330, theme::PILL_HEIGHT}),
                                                  isCoin ? theme::COIN : theme::GEM);
  pill.text.GetRect().SetPlacement(place::Fill({72, 6, 58, 6}));
  pill.icon.GetNode().Add<DestinationPoint>(isCoin ? DestinationType::CoinPoint
                                                   : DestinationType::GemPoint);
  view.playerCurrencyTxt = pill.text;

  // The plus is small, so the button that takes its taps is larger than its picture.
  RectTransform& plus =
      node.AddRect("PlayerCurrencyView.gotoBtn", place::Right({14, 0}, {116, 116}));
  Node& plate =
      AddImage(plus, "Plate", place::Center({0, -3}, {86, 92}), "ui/button_green").GetNode();
  theme::AddIcon(plate, "Icon", place::Center({0, 7}, {52, 52}), "icons/plus");
  view.gotoBtn = theme::MakeButton(plus);
}

/// Gives the settings button.
Button& AddHeader(Node& parent) {
  RectTransform& header = parent.AddRect("Header", place::TopBand(0, theme::HEADER_HEIGHT));
  Text& title = theme::AddRibbon(header, "GeneralHeaderUI.headerTxt",
                                 place::Top({0, -106}, {700, theme::RIBBON_HEIGHT}), "");
  header.Add<GeneralHeaderUI>().headerTxt = title;
  // The scale goes on the text's parent, so that the ribbon shrinks together with its title.
  title.GetNode().Parent()->SetLocalScale(TITLE_SCALE);

  // The band starts 200 above the header's top and is 350 high, so it ends 150 below that top.
  Image& bar =
      AddImage(header, "Bar", place::TopBand(-BLEED, BLEED + HEADER_BAR_HEIGHT), "ui/header_bar");
  // Taps that miss the header's buttons stop at the bar and do not reach the screen behind it.
  bar.raycastTarget = true;
  // The bar is created after the ribbon, so it has to move to the first place to be drawn behind
  // it.
  bar.GetNode().SetSiblingIndex(0);
  // At a width of 390 the gem counter reaches from -24 to -414, which leaves a gap of 36 before
  // the coins begin at -450.
  AddCounter(header, PlayerCurrencyType::Coin, -450);
  AddCounter(header, PlayerCurrencyType::Gem, -24);
  return theme::AddButton(header, "UIManager.settingBtn",
                          place::TopLeft({20, -10}, theme::ICON_BUTTON_SIZE),
                          {.icon = "icons/settings", .color = theme::ButtonColor::Blue});
}

/// A locked tab shows a dim picture of what is to come, behind a padlock.
void LockTab(RectTransform& tab, const TabLook& look, Node& badge) {
  constexpr Color SHADE = Color::Hex(0x8a8fa8);
  Image& cover = AddImage(tab, "Lock", place::Fill(), "ui/tab");
  cover.SetColor(SHADE);
  Node& node = cover.GetNode();
  theme::AddIcon(node, "Icon", place::Fill({16, 14, 16, 54}), look.icon)
      .SetColor(Color::Hex(0x4a4e68));
  theme::AddIcon(node, "Padlock", place::Center({0, 14}, {80, 80}), "icons/lock");
  theme::AddLabel(node, "Caption", place::BottomBand(10, 46, 12), look.caption,
                  theme::SMALL.Colored(theme::GREY));
  // The feature is dereferenced without a test, so only tabs that name one may come here. Handing
  // over the badge keeps its dots hidden until the tab opens.
  LockWithCover(tab, *look.feature, node).disableWhenLockedGo = badge;
}

void AddTab(LobbyFrame& frame, RectTransform& row, int index) {
  const TabLook& look = TABS.at(index);
  // The home tab rises 14 above the row and the others start 40 below its top, so it stands 54
  // higher than they do.
  const float drop = index == UIManager::HOME ? -14 : 40;
  CustomSelectButton& button = theme::AddTabButton(
      row, "UIManager.tabs", place::Span({look.left, 0}, {look.right, 1}, {3, drop, 3, 0}),
      look.caption, look.icon);
  button.btn->onClick.RemoveAllListeners();  // changing the tab plays the click
  // Adding the tabs in index order is what makes the UIManager::Tab values valid indices into this
  // list.
  frame.manager.tabs.push_back({button});

  RectTransform& tab = button.GetRect();
  RectTransform& badge = tab.AddRect("Badge", place::Fill({0, 10, 14, 0}));
  frame.tabBadges.at(index) = badge;
  if (look.point) badge.Add<DestinationPoint>(*look.point);
  if (look.feature) LockTab(tab, look, badge);
}

void AddTabBar(LobbyFrame& frame) {
  RectTransform& bar =
      frame.manager.GetNode().AddRect("NavigationBar", place::BottomBand(0, theme::TAB_BAR_HEIGHT));
  frame.manager.navigationBar = bar;
  // Like the header's bar, the plank bleeds past the safe area: 200 below its bottom edge and 208
  // above it.
  AddImage(bar, "Plank", place::BottomBand(-BLEED, BLEED + TAB_PLANK_HEIGHT), "ui/tab_bar")
      .raycastTarget = true;
  RectTransform& row =
      bar.AddRect("Tabs", place::Bottom({0, 0}, {theme::CONTENT_WIDTH - 8, theme::TAB_BAR_HEIGHT}));
  for (int index = 0; index < UIManager::TAB_COUNT; ++index) AddTab(frame, row, index);
}

}  // namespace

LobbyFrame AddLobbyFrame(RectTransform& canvas) {
  // The backdrop hangs on the canvas and not on the safe area, so that it also fills the strips
  // outside.
  Node& backdrop = theme::AddBackdrop(canvas).GetNode();
  RectTransform& safeArea = canvas.AddRect("SafeArea", place::Fill());
  safeArea.Add<SafeArea>();
  // Siblings are drawn in the order they are added, so the screens come before the header and the
  // tab bar that lie over them.
  RectTransform& screens = safeArea.AddRect("Screens", place::Fill());
  Button& settings = AddHeader(safeArea);

  // The manager comes last, so that the header is listening when the first tab is shown.
  LobbyFrame frame{safeArea.AddRect("UIManager", place::Fill()).Add<UIManager>(), screens};
  frame.manager.bg = backdrop;
  frame.manager.settingBtn = settings;
  AddTabBar(frame);
  return frame;
}
