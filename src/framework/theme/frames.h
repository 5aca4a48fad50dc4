/// What stands around a popup, a tab screen and a whole scene. The canvas is never smaller than
/// 1080x1920: a tall phone makes it taller and a tablet wider.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "framework/theme/pieces.h"

class BaseView;
class ObjectFinder;
class UIPopupBase;

namespace theme {

/// What the lobby keeps free at the top and the bottom of a tab screen.
inline constexpr float HEADER_HEIGHT = 240;
inline constexpr float TAB_BAR_HEIGHT = 210;
inline constexpr float CONTENT_WIDTH = 1080;

struct PopupLook {
  /// Without a title there is no ribbon.
  std::string title;
  /// Of the panel; up to 1000x1640 fits every screen. The body is 128 narrower and 196 lower.
  Vec2 size{900, 900};
  RibbonColor ribbon = RibbonColor::Blue;
  /// The fields that hold the close button, the dimmer as a button, and the title. A button
  /// whose name is empty is left out.
  std::string closeName = "closeBtn";
  std::string outsideName;
  std::string titleName = "title";
};

struct PopupFrame {
  RectTransform& panel;
  /// The free part of the panel, below the ribbon.
  RectTransform& body;
  Ref<Text> title;
  /// The popup binds these to `Close` itself.
  Ref<Button> closeBtn;
  Ref<Button> outsideBtn;
};

/// A dimmer and a centred panel that pops in.
PopupFrame AddPopupFrame(UIPopupBase& popup, const PopupLook& look);
/// Where a panel of `size` stands over the first scene's title art: in the middle of the part that
/// the logo leaves free, so that the logo stays whole. The logo takes the same share of every
/// screen from 9:21 to 3:4.
Placement BelowTitleLogo(Vec2 size);
/// For a popup without a panel: a dimmer, and the returned 1080x1920 rectangle that pops in.
RectTransform& AddBarePopupFrame(UIPopupBase& popup);

/// Gives a tab screen its pop-in. The returned rectangle is `CONTENT_WIDTH` wide and reaches from
/// the header to the tab bar, which is 1470 or more.
RectTransform& AddTabScreenFrame(BaseView& screen);
/// The same with the screen's whole rectangle, for the home tab and for a view within a tab.
RectTransform& AddPopIn(BaseView& screen);

/// These fill `parent` and keep taps from what is behind them.
Image& AddDimmer(Node& parent, std::string name);
Image& AddBackdrop(Node& parent);

/// Adds, in front of what the canvas has so far: the holders of screens and popups, the reward
/// flights, the tutorial's holder, banners, spinner, toast and covers. Gives the scene's directory.
ObjectFinder& AddOverlays(RectTransform& canvas);

}  // namespace theme
