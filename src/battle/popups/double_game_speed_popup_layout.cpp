/*
 * Builds the speed-up offer: a card with the icon and the factor, a line of explanation, and the
 * ad button at the bottom.
 */
#include "battle/popups/double_game_speed_popup.h"
#include "framework/theme/theme.h"

void LayOutDoubleGameSpeedPopup(DoubleGameSpeedPopup& popup) {
  const auto frame = theme::AddPopupFrame(popup, {.title = "Even Faster!", .size = {860, 860}});
  popup.closeBtn = frame.closeBtn;

  Node& stage =
      theme::AddCard(frame.body, "Offer", place::TopBand(0, 340), theme::CardColor::Night);
  theme::AddGlow(stage, "Glow", place::Center({-150, 6}, {320, 320}));
  theme::AddIcon(stage, "Speed", place::Center({-150, 6}, {220, 220}), "icons/speed");
  theme::AddLabel(stage, "Factor", place::Center({150, 6}, {280, 200}), "x2",
                  theme::TITLE.Sized(170).Colored(theme::GOLD));
  // Factor and duration are plain text here and don't follow the game's settings, so a change of
  // either has to be repeated in these labels.
  theme::AddLabel(frame.body, "Offer", place::TopBand(356, 140, 20),
                  "Fight at double speed for the next 20 minutes of battle.", theme::BODY);
  popup.speedUpBtn = theme::AddAdButton(frame.body, "DoubleGameSpeedPopup.speedUpBtn",
                                        place::Bottom({0, 0}, {520, 150}), "Speed Up");
}
