/*
 * Builds the rating popup and stores its buttons and sprites in the popup's members.
 * `RateUsPopup::Start` attaches the clicks through those members, so the layout has to come first.
 */
#include "framework/theme/theme.h"
#include "lobby/settings/rate_us_popup.h"

void LayOutRateUsPopup(RateUsPopup& popup) {
  const auto frame = theme::AddPopupFrame(
      popup, {.title = "Rate Us", .size = {920, 1000}, .outsideName = "closeBgBtn"});
  popup.closeBtn = frame.closeBtn;
  popup.closeBgBtn = frame.outsideBtn;
  theme::AddGlow(frame.body, "Glow", place::Top({0, 20}, {340, 340}));
  theme::AddIcon(frame.body, "Picture", place::Top({0, -35}, {230, 230}), "app_icon");
  theme::AddLabel(frame.body, "Question", place::TopBand(300, 130, 20),
                  "Enjoying Crystalfront?\nTell us what you think!", theme::BODY);

  // The order matters: `SelectStar` takes sprite 0 for the stars up to the chosen one, and sprite
  // 1 for the rest.
  popup.starSprites = {Sprite("icons/star"), Sprite("icons/star_unlit")};
  RectTransform& stars = theme::AddInset(frame.body, "Stars", place::TopBand(450, 180));
  stars.Add<RowLayout>(14.f);
  // Buttons are added until there are five, and a button's place in the list is the star index
  // that it selects.
  while (popup.startBtns.size() < RateUsPopup::STAR_COUNT) {
    popup.startBtns.emplace_back(theme::AddIconButton(stars, "RateUsPopup.startBtns",
                                                      place::Sized({134, 134}), "icons/star"));
  }
  popup.rateUsBtn =
      theme::AddButton(frame.body, "RateUsPopup.rateUsBtn",
                       place::Bottom({0, 0}, theme::BUTTON_SIZE), {.caption = "Rate"});
}
