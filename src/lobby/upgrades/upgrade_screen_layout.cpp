/*
 * Builds the screen with its two inner tabs, Upgrades and Evolve, over a shared area for their
 * views, and leaves it hidden. The Evolve button also carries the lock of its feature and a
 * destination point that a tutorial step can name.
 */
#include "framework/overlays/destination_point.h"
#include "framework/theme/theme.h"
#include "lobby/evolve/evolve_view.h"
#include "lobby/locks/feature_unlock_item.h"
#include "lobby/notifications/notify_handler.h"
#include "lobby/upgrades/upgrade_screen.h"
#include "lobby/upgrades/upgrade_view.h"

namespace {

// Serves both as the height of the tab row and as the gap above the views, so they meet without
// overlapping.
constexpr float TAB_ROW_HEIGHT = 140;

CustomSelectButton& AddInnerTab(Node& row, float x, std::string caption, std::string_view icon) {
  // Silent, because ChangeViews plays the click itself.
  Button& button = theme::AddButton(
      row, "UpgradeScreen.tabs", place::Bottom({x, 0}, {500, 124}),
      {std::move(caption), icon, theme::ButtonColor::Blue, theme::ClickSound::Silent});
  CustomSelectButton& tab = theme::MakeSelectable(button);
  auto& look = theme::AddSelectView<ChangeImageSpriteView>(tab);
  look.btnIm = button.GetNode().Get<Image>();
  look.selectSprite = theme::CardSprite(theme::CardColor::Gold);
  look.disableSprite = theme::CardSprite(theme::CardColor::Night);
  return tab;
}

}  // namespace

UpgradeScreen& AddUpgradeScreen(Node& parent) {
  auto& screen = parent.AddRect("UpgradeScreen", place::Fill()).Add<UpgradeScreen>();
  RectTransform& content = theme::AddTabScreenFrame(screen);
  RectTransform& views = content.AddRect("Views", place::Fill({0, TAB_ROW_HEIGHT, 0, 0}));
  RectTransform& row = content.AddRect("Tabs", place::TopBand(0, TAB_ROW_HEIGHT));

  // Centres at -260 and 260 with a width of 500 leave 20 between the buttons.
  CustomSelectButton& upgrades = AddInnerTab(row, -260, "Upgrades", "icons/tab_upgrade");
  CustomSelectButton& evolve = AddInnerTab(row, 260, "Evolve", "icons/evolve");
  evolve.GetNode().Add<DestinationPoint>(DestinationType::EvolveScreenButtonPoint);
  AddNotifyBadge(upgrades.GetNode(), {HandleNotifyType::UpgradeSpeed});
  AddNotifyBadge(evolve.GetNode(), {HandleNotifyType::Evolve});
  LockUntilUnlockedBesideCaption(evolve.GetRect(), FeatureType::Evolve);
  // Upgrades stands first, which makes it the tab that ShowViews opens.
  screen.tabs = {{upgrades, AddUpgradeView(views)}, {evolve, AddEvolveView(views)}};
  screen.GetNode().SetActive(false);
  return screen;
}
