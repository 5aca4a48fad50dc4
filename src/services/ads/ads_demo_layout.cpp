/*
 * Builds the demo panel and hands its buttons to the `AdsDemo` component. Positions are shares of
 * the screen measured from the top, which `AddDemoButton` converts to the upward axis of the
 * layout.
 */
#include "framework/theme/theme.h"
#include "services/ads/ads_demo.h"

namespace {

// Shares of the screen, from its top left corner.
constexpr float LEFT = 0.1f;
// The right column ends at 0.55 + 0.35 = 0.9, level with the wide button's end at 0.1 + 0.8.
constexpr float RIGHT = 0.55f;
constexpr float NARROW = 0.35f;
constexpr float WIDE = 0.8f;
// Rows start 0.1 apart, which leaves a gap of 0.02 between them.
constexpr float HEIGHT = 0.08f;
constexpr float TEXT_SIZE = 0.035f;  // of the width

Button& AddDemoButton(RectTransform& panel, const std::string& field, std::string caption,
                      Vec2 corner, float width) {
  // Flips the vertical axis: a corner at 0.15 from the top spans 0.77 to 0.85 from the bottom.
  const Placement where =
      place::Span({corner.x, 1 - corner.y - HEIGHT}, {corner.x + width, 1 - corner.y});
  Button& button =
      theme::AddButton(panel, "AdsDemo." + field, where,
                       {.caption = std::move(caption), .color = theme::ButtonColor::Blue});
  // The size follows the panel's present width, so a width of 1000 gives 35.
  button.GetNode().GetInChildren<Text>()->SetStyle(theme::LABEL.Sized(TEXT_SIZE * panel.Size().x));
  return button;
}

}  // namespace

AdsDemo& AddAdsDemo(RectTransform& canvas) {
  RectTransform& panel = canvas.AddRect("AdsDemo", place::Fill());
  auto& demo = panel.Add<AdsDemo>();
  demo.showRewardedBtn =
      AddDemoButton(panel, "showRewardedBtn", AdsDemo::SHOW_REWARDED, {LEFT, 0.15f}, WIDE);
  demo.loadInterstitialBtn = AddDemoButton(panel, "loadInterstitialBtn", AdsDemo::LOAD_INTERSTITIAL,
                                           {LEFT, 0.25f}, NARROW);
  demo.showInterstitialBtn = AddDemoButton(panel, "showInterstitialBtn", AdsDemo::SHOW_INTERSTITIAL,
                                           {RIGHT, 0.25f}, NARROW);
  demo.loadBannerBtn =
      AddDemoButton(panel, "loadBannerBtn", AdsDemo::LOAD_BANNER, {LEFT, 0.35f}, NARROW);
  demo.destroyBannerBtn =
      AddDemoButton(panel, "destroyBannerBtn", AdsDemo::DESTROY_BANNER, {RIGHT, 0.35f}, NARROW);
  return demo;
}
