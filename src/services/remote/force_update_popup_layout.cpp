/*
 * Builds the update prompt as a hidden node tree and stores its labels and buttons in the popup's
 * fields. Both messages and both buttons are created here, so the show operations only have to
 * choose what is seen.
 */
#include "framework/theme/theme.h"
#include "services/remote/force_update_popup.h"

namespace {

constexpr Vec2 PANEL_SIZE{920, 880};

}  // namespace

ForceUpdatePopup& AddForceUpdatePopup(RectTransform& canvas) {
  RectTransform& root = canvas.AddRect("ForceUpdatePopup", place::Fill());
  // Switched off before anything is added beneath it, so no half-built popup can appear.
  root.SetActive(false);
  auto& popup = root.Add<ForceUpdatePopup>();
  const theme::PopupFrame frame =
      theme::AddPopupFrame(popup, {.title = "New Version", .size = PANEL_SIZE, .closeName = ""});
  frame.panel.SetPlacement(theme::BelowTitleLogo(PANEL_SIZE));
  RectTransform& body = frame.body;

  theme::AddIcon(body, "Picture", place::Top({0, -10}, {260, 260}), "icons/update");
  // Both labels share this band and would overlap if they were shown together.
  const Placement message = place::TopBand(290, 210, 20);
  popup.requiredTxt = theme::AddLabel(
      body, "ForceUpdatePopup.requiredTxt", message,
      "This version is out of date. Please update the game to keep playing.", theme::BODY);
  popup.optionalTxt = theme::AddLabel(
      body, "ForceUpdatePopup.optionalTxt", message,
      "A new version is ready. Update now to get the latest improvements!", theme::BODY);

  RectTransform& row = body.AddRect("Buttons", place::BottomBand(0, theme::BUTTON_SIZE.y));
  row.Add<RowLayout>(32.f);
  // Two buttons of this width take 740 of the panel's 920, which leaves 180 for the gap and
  // margins.
  const Placement button = place::Sized({370, theme::BUTTON_SIZE.y});
  popup.cancelBtn = theme::AddButton(
      row, "ForceUpdatePopup.cancelBtn", button,
      {.caption = "Later", .color = theme::ButtonColor::Blue, .sound = theme::ClickSound::Silent});
  popup.okBtn = theme::AddButton(row, "ForceUpdatePopup.okBtn", button, {.caption = "Update"});
  return popup;
}
