/*
 * Builds the fixed surroundings of popups, tab screens and the overlay layers of the canvas. Popup
 * frames put a dimmer and a content node under the popup's root and animate only the content,
 * while tab screens get a content node with a softer pop stored in the screen's anim. AddOverlays
 * lays out the holders and overlays in a set order and registers the holders with an ObjectFinder.
 * Callers place their own widgets in the node or frame they get back.
 */
#include "framework/theme/frames.h"

#include "framework/catalogues/object_finder.h"
#include "framework/overlays/flash_panel_mediator.h"
#include "framework/overlays/loading.h"
#include "framework/overlays/loading_screen.h"
#include "framework/overlays/notify_bar.h"
#include "framework/overlays/reward_flight.h"
#include "framework/overlays/toast.h"
#include "framework/overlays/ui_transition.h"
#include "framework/theme/buttons.h"
#include "framework/views/animations/tween_animations.h"
#include "framework/views/base_view.h"
#include "framework/views/ui_popup.h"

namespace theme {
namespace {

constexpr Margins POPUP_BODY{64, 116, 64, 80};
/// How much narrower than its panel a ribbon is, which leaves the corner to the close button.
constexpr float RIBBON_INSET = 180;
/// Of the screen's height, from the top: the title art's logo and a little air below it.
constexpr float TITLE_LOGO_SHARE = 0.33f;

// The animation lives on the view but scales only content, so a dimmer beside the content keeps
// covering the screen. An existing CanvasGroup on the view is reused.
UIScaleAnimation& AddScaleAnimation(Node& view, RectTransform& content) {
  auto& animation = view.Add<UIScaleAnimation>();
  animation.content = content;
  animation.canvasGroup = view.GetOrAdd<CanvasGroup>();
  return animation;
}

/// A tab changes far more often than a popup opens, so its pop is the gentler one.
RectTransform& AddTabContent(BaseView& screen, const Placement& placement) {
  RectTransform& content = screen.GetNode().AddRect("Content", placement);
  screen.anim = AddScaleAnimation(screen.GetNode(), content);
  screen.anim->startSize = 0.92f;
  screen.anim->middleSize = 1.015f;
  screen.anim->firstTime = 0.15f;
  return content;
}

// T is deduced from the layout function's parameter, so passing the function alone selects the
// component to add and the name of the node.
template <class T>
Node& AddOverlay(Node& canvas, void (*layOut)(T&)) {
  Node& node = canvas.AddRect(TypeName<T>(), place::Fill());
  layOut(node.Add<T>());
  return node;
}

}  // namespace

PopupFrame AddPopupFrame(UIPopupBase& popup, const PopupLook& look) {
  // Uses the runtime type, so the names carry the concrete popup's class even though the parameter
  // is the base.
  const std::string prefix = TypeName(typeid(popup)) + ".";
  Node& root = popup.GetNode();
  // Made before the panel, so that the panel lies over it.
  Node& dimmer = AddDimmer(root, "Dimmer").GetNode();
  RectTransform& panel = AddPanel(root, "Panel", place::Center({0, -20}, look.size));
  // Makes the panel catch touches itself, so a tap on it does not reach the dimmer, which may be a
  // button that reacts to taps outside.
  panel.Get<Image>()->raycastTarget = true;
  AddScaleAnimation(root, panel);

  PopupFrame frame{panel, panel.AddRect("Body", place::Fill(POPUP_BODY))};
  // Each part below is built only when its text or name is given. Otherwise its field in the frame
  // stays unset, so check it before use if the look may leave it out.
  if (!look.title.empty()) {
    const Placement top = place::Top({0, 52}, {look.size.x - RIBBON_INSET, RIBBON_HEIGHT});
    frame.title = AddRibbon(panel, prefix + look.titleName, top, look.title, look.ribbon);
  }
  if (!look.closeName.empty()) {
    frame.closeBtn =
        AddButton(panel, prefix + look.closeName, place::TopRight({24, 28}, ICON_BUTTON_SIZE),
                  {.icon = "icons/close", .color = ButtonColor::Red, .sound = ClickSound::Silent});
  }
  if (!look.outsideName.empty()) {
    dimmer.SetName(prefix + look.outsideName);
    // A bare Button instead of MakeButton: the dimmer fills the screen and gets neither the press
    // scaling nor the click sound.
    frame.outsideBtn = dimmer.Add<Button>();
  }
  return frame;
}

Placement BelowTitleLogo(Vec2 size) {
  // The middle of what the logo leaves free, measured from the bottom: (1 - 0.33) / 2 = 0.335 of
  // the height.
  const Vec2 middle{0.5f, (1 - TITLE_LOGO_SHARE) / 2};
  return {.anchorMin = middle, .anchorMax = middle, .sizeDelta = size};
}

RectTransform& AddBarePopupFrame(UIPopupBase& popup) {
  Node& root = popup.GetNode();
  // Blocks touches to what lies behind but is no button, so this frame offers no way to close by
  // itself.
  AddDimmer(root, "Dimmer");
  RectTransform& content = root.AddRect("Content", place::Sized({CONTENT_WIDTH, 1920}));
  AddScaleAnimation(root, content);
  return content;
}

RectTransform& AddTabScreenFrame(BaseView& screen) {
  constexpr float HALF = CONTENT_WIDTH / 2;
  // Both horizontal anchors are at the centre, and the margins of -HALF push the sides out to a
  // width of CONTENT_WIDTH. Vertically it stretches with the screen between header and tab bar.
  return AddTabContent(
      screen, place::Span({0.5f, 0}, {0.5f, 1}, {-HALF, HEADER_HEIGHT, -HALF, TAB_BAR_HEIGHT}));
}

RectTransform& AddPopIn(BaseView& screen) { return AddTabContent(screen, place::Fill()); }

Image& AddDimmer(Node& parent, std::string name) {
  Image& dimmer = AddImage(parent, std::move(name), place::Fill(), "");
  dimmer.SetColor(DIMMER);
  // Lets the dimmer take the touches that would otherwise reach what is beneath it.
  dimmer.raycastTarget = true;
  return dimmer;
}

Image& AddBackdrop(Node& parent) {
  Image& backdrop = AddImage(parent, "Backdrop", place::Fill(), "ui/backdrop");
  backdrop.fit = ImageFit::Cover;
  backdrop.raycastTarget = true;
  return backdrop;
}

ObjectFinder& AddOverlays(RectTransform& canvas) {
  // Runs before the overlays below create their texts.
  UseCurrencySpritesInTexts();
  auto& finder = canvas.Add<ObjectFinder>();
  // The order of these calls is the stacking order, later ones on top. Reward flights therefore
  // pass over popups but under the tutorial, and the loading screen covers everything else.
  finder.objects.push_back({ObjectID::ScreenHolder, canvas.AddRect("ScreenHolder", place::Fill())});
  finder.objects.push_back({ObjectID::PopupHolder, canvas.AddRect("PopupHolder", place::Fill())});
  AddOverlay(canvas, LayOutRewardFlights);
  finder.objects.push_back(
      {ObjectID::TutorialHolder, canvas.AddRect("TutorialHolder", place::Fill())});
  AddOverlay(canvas, LayOutNotifyBar);
  AddOverlay(canvas, LayOutLoading);
  AddOverlay(canvas, LayOutToast);
  // The overlay's own node serves as the holder here, unlike the plain rects registered above.
  finder.objects.push_back({ObjectID::FlashPanelHolder, AddOverlay(canvas, LayOutFlashPanel)});
  AddOverlay(canvas, LayOutTransition);
  AddOverlay(canvas, LayOutLoadingScreen);
  return finder;
}

}  // namespace theme
