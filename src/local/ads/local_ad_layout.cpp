/*
 * Builds the full-screen test card, whose moving parts go into the LocalAd's fields, and the
 * banner strip, which is returned to the caller.
 */
#include "framework/theme/theme.h"
#include "local/ads/local_ad.h"

void LayOutLocalAd(LocalAd& ad, const std::string& format) {
  Node& root = ad.GetNode();
  theme::AddBackdrop(root);
  // LocalAd::Awake adds listeners to this button and to the close button, so both must be set
  // before it runs.
  ad.skip = theme::AddButton(root, "LocalAd.skip", place::TopRight({-40, -60}, {240, 118}),
                             {.caption = "Skip", .color = theme::ButtonColor::Blue});

  RectTransform& panel = theme::AddPanel(root, "Panel", place::Sized({900, 1140}));
  theme::AddRibbon(panel, "LocalAd.title", place::Top({0, 52}, {720, theme::RIBBON_HEIGHT}),
                   "Test ad", theme::RibbonColor::Purple);
  // The bands are measured from the panel's top: the picture ends at 640, the format runs from 660
  // to 730, the note to 786, and the bar starts at 820.
  RectTransform& screen =
      theme::AddCard(panel, "Screen", place::TopBand(140, 500, 80), theme::CardColor::Night);
  theme::AddGlow(screen, "Glow", place::Center({0, 8}, {440, 440}));
  theme::AddIcon(screen, "Picture", place::Center({0, 8}, {280, 280}), "icons/ad");
  theme::AddLabel(panel, "LocalAd.format", place::TopBand(660, 70, 80), format,
                  theme::BODY.Sized(54));
  theme::AddLabel(panel, "Note", place::TopBand(730, 56, 80), "A real ad would play here.",
                  theme::NOTE);
  ad.progress =
      theme::AddProgressBar(panel, "LocalAd.progress", place::TopBand(820, theme::BAR_HEIGHT, 110),
                            theme::BarColor::Gold);

  // Shared by the countdown and the close button, as LocalAd::Update shows one of them at a time.
  const Placement action = place::Bottom({0, 84}, theme::BUTTON_SIZE);
  ad.countdown = theme::AddLabel(panel, "LocalAd.countdown", action, "", theme::LABEL.Sized(110));
  ad.close = theme::AddButton(panel, "LocalAd.close", action, {.caption = "Close"});
}

Node& AddLocalBanner(RectTransform& canvas, BannerPosition position, bool isAdaptive) {
  // An adaptive banner is as wide as the canvas.
  const Vec2 size{isAdaptive ? canvas.Size().x : 960, 150};
  const Placement where =
      position == BannerPosition::Top ? place::Top({0, 0}, size) : place::Bottom({0, 0}, size);
  RectTransform& banner = theme::AddCard(canvas, "LocalBanner", where, theme::CardColor::Night);
  // Lets the strip catch touches that would otherwise reach what lies under it.
  banner.Get<Image>()->raycastTarget = true;
  theme::AddLabel(banner, "LocalBanner.title", place::Fill(20), "Test banner");
  return banner;
}
