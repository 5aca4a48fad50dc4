/*
 * Builds the result popup: rays behind an emblem, a panel with the reward, one banner for a win
 * and one for a defeat, and the two buttons. Both outcomes are laid out at once in the same place;
 * ShowResult later shows one banner and switches the looks of rays and card through their
 * CustomSelectViews. The positions derive from the panel's size and height, so the ribbon and the
 * emblem move along with it.
 */
#include <limits>

#include "battle/popups/end_game_popup.h"
#include "framework/theme/theme.h"
#include "framework/widgets/idle_clips.h"
#include "framework/widgets/punch_scale.h"

namespace {

/// Only collecting ends the battle, so no other popup may push this one away.
constexpr int PRIORITY = std::numeric_limits<int>::min();

constexpr Vec2 PANEL_SIZE{820, 500};
constexpr float PANEL_Y = 60;
// The ribbon sits 14 below the panel's upper edge: 60 + 500 / 2 - 14 = 296. The emblem follows at
// 296 + 180 = 476.
constexpr float RIBBON_Y = PANEL_Y + PANEL_SIZE.y / 2 - 14;
constexpr Vec2 EMBLEM_AT{0, RIBBON_Y + 180};

// Adds a view beside the CustomSelectViews and enters it in its list; without the entry, a change
// of selection would not reach the view.
template <class View>
View& AddLook(CustomSelectViews& looks) {
  View& view = looks.GetNode().Add<View>();
  looks.views.emplace_back(view);
  return view;
}

Node& AddBanner(Node& parent, std::string title, std::string_view emblem,
                theme::RibbonColor color) {
  // Fills the parent, so positions inside the banner are measured from the same middle as the
  // panel's. The title is still needed here for the name and is moved only into the ribbon.
  RectTransform& banner = parent.AddRect(title + "Banner", place::Fill());
  Node& icon =
      theme::AddIcon(banner, "Emblem", place::Center(EMBLEM_AT, {300, 300}), emblem).GetNode();
  PlayWhileShown(icon, SwayClip("Sway", icon, 4, 2.6f));
  theme::AddRibbon(banner, "Title", place::Center({0, RIBBON_Y}, {900, theme::RIBBON_HEIGHT}),
                   std::move(title), color);
  return banner;
}

void AddStars(Node& banner) {
  // Mirrors one star to both sides: at x -240 turned by 18, and at x 240 turned by -18, each 30
  // below the emblem's middle.
  for (const float side : {-1.f, 1.f}) {
    const Placement spot = place::Center(EMBLEM_AT + Vec2{side * 240, -30}, {170, 170});
    Node& star = theme::AddIcon(banner, "Star", spot, "icons/star").GetNode();
    star.SetLocalRotation(side * -18);
    PlayWhileShown(star, PulseClip("Pulse", star, 0.12f, 1.3f));
  }
}

void AddBackground(EndGamePopup& popup, Node& content) {
  Image& rays = theme::AddGlow(content, "Rays", place::Center(EMBLEM_AT, {1100, 1100}));
  popup.bg = rays.GetNode().Add<CustomSelectViews>();
  auto& tint = AddLook<ChangeGraphicColorView>(*popup.bg);
  tint.graphics = {rays};
  tint.imColors = {theme::GOLD, theme::GREY.WithAlpha(0.25f)};
}

void AddReward(EndGamePopup& popup, Node& content) {
  RectTransform& panel = theme::AddPanel(content, "Panel", place::Center({0, PANEL_Y}, PANEL_SIZE));
  popup.headerTxt = theme::AddLabel(panel, "EndGamePopup.headerTxt", place::TopBand(116, 80, 60),
                                    "", theme::BODY.Sized(58));
  RectTransform& card = theme::AddCard(panel, "Reward", place::BottomBand(76, 210, 90));
  popup.mainContent = card.Add<CustomSelectViews>();
  auto& face = AddLook<ChangeImageSpriteView>(*popup.mainContent);
  face.btnIm = card.Get<Image>();
  face.selectSprite = theme::CardSprite(theme::CardColor::Gold);
  face.disableSprite = theme::CardSprite(theme::CardColor::Night);

  // The coin and the gem text share this line, since ShowReward activates just one of them.
  const Placement line = place::Fill({30, 20, 30, 30});
  const TextStyle style = theme::TITLE.Sized(96);
  popup.coinCollectTxt = theme::AddLabel(card, "EndGamePopup.coinCollectTxt", line, "", style);
  popup.leafCollectTxt = theme::AddLabel(card, "EndGamePopup.leafCollectTxt", line, "", style);
  // Both texts draw their icon with sprite index 0; a set of its own makes that index the gem in
  // this one.
  popup.leafCollectTxt->SetOwnSprites({Sprite(theme::GEM)});
}

}  // namespace

void LayOutEndGamePopup(EndGamePopup& popup) {
  popup.priority = PRIORITY;
  RectTransform& content = theme::AddBarePopupFrame(popup);
  AddBackground(popup, content);
  AddReward(popup, content);
  popup.victoryBanner = AddBanner(content, "VICTORY", "icons/crown", theme::RibbonColor::Blue);
  // Children of the victory banner, so they vanish with it on a defeat.
  AddStars(*popup.victoryBanner);
  popup.loseBanner = AddBanner(content, "DEFEAT", "icons/skull", theme::RibbonColor::Red);

  // The panel ends at 60 - 250 = -190. This button spans -225 to -395 and the next one starts at
  // -420, so they stay clear of each other.
  popup.collectX2Btn = theme::AddAdButton(content, "EndGamePopup.collectX2Btn",
                                          place::Center({0, -310}, {600, 170}), "Collect x2");
  popup.closeBtn =
      theme::AddButton(content, "EndGamePopup.closeBtn", place::Center({0, -490}, {440, 140}),
                       {.caption = "Continue", .sound = theme::ClickSound::Silent});
  // ShowViews activates this button only after its delay, so an animation on enabling plays as the
  // button appears.
  popup.closeBtn->GetNode().Add<ScaleUnitAnimation>().scaleOnEnableData.emplace();
}
