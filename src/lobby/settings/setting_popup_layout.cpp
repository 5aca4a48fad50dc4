/*
 * Builds the settings popup: two switches, the box of wave variants, the two links and the version
 * line. Each control goes into the popup's member as it is made, and `SettingPopup::Start`
 * attaches the clicks later, so the layout has to come first. The parts are placed by fixed
 * distances from the top or the foot of the frame's body, so a change to one height means moving
 * its neighbours by hand.
 */
#include "framework/device/device_facts.h"
#include "framework/theme/theme.h"
#include "lobby/settings/setting_popup.h"

namespace {

constexpr float ROW_HEIGHT = 150;

CustomSelectButton& AddSwitch(Node& body, std::string name, float gap, std::string caption,
                              std::string_view icon) {
  RectTransform& row = theme::AddInset(body, "Row", place::TopBand(gap, ROW_HEIGHT));
  theme::AddIcon(row, "Icon", place::Left({24, 0}, {100, 100}), icon);
  // The caption begins at 144, clear of the icon, which ends at 24 + 100 = 124. The 230 on the
  // right is kept for the switch.
  theme::AddLabel(row, "Caption", place::Fill({144, 20, 230, 20}), std::move(caption),
                  theme::BODY.Aligned(Align::Left));
  return theme::AddToggle(row, std::move(name), place::Right({-24, 0}, theme::TOGGLE_SIZE));
}

void AddWaveTypes(SettingPopup& popup, RectTransform& box) {
  theme::AddLabel(box, "Caption", place::TopBand(22, 60), "Battle Style", theme::BODY);
  RectTransform& row = box.AddRect("Variants", place::BottomBand(24, 120));
  row.Add<RowLayout>(14.f);
  // The order sets the wave types, as `SettingPopup` uses the index in `btnType` as the type:
  // Classic is 0, Phases 1 and Quick 2.
  for (const char* caption : {"Classic", "Phases", "Quick"}) {
    Button& button = theme::AddButton(row, "SettingPopup.btnType", place::Sized({246, 120}),
                                      {.caption = caption, .color = theme::ButtonColor::Grey});
    theme::NameCaption(button, "Caption").SetStyle(theme::LABEL);
    // A second plate shines through the first one's tint, which alone would swallow its shading.
    Image& sheen = AddImage(button.GetNode(), "Sheen", place::Fill(), "ui/button_grey");
    sheen.SetAlpha(0.42f);
    // As the first child the sheen comes before the caption and does not cover it.
    sheen.GetNode().SetSiblingIndex(0);
    // This is the image on the button's own node, not the sheen. `SettingPopup::Start` looks for
    // the `Button` on the same node.
    popup.btnType.emplace_back(button.GetNode().Get<Image>());
  }
}

}  // namespace

void LayOutSettingPopup(SettingPopup& popup) {
  const auto frame = theme::AddPopupFrame(popup, {.title = "Settings", .size = {940, 1020}});
  popup.closeBtn = frame.closeBtn;
  popup.soundBtn = AddSwitch(frame.body, "SettingPopup.soundBtn", 14, "Sound", "icons/sound");
  // The first row ends at 14 + 150 = 164 and this one at 180 + 150 = 330, which leaves 16 before
  // this row and 16 before the box at 346.
  popup.vibrateBtn =
      AddSwitch(frame.body, "SettingPopup.vibrateBtn", 180, "Music & Vibration", "icons/vibration");
  AddWaveTypes(popup, theme::AddInset(frame.body, "WaveTypes", place::TopBand(346, 240)));

  RectTransform& links = frame.body.AddRect("Links", place::BottomBand(64, theme::BUTTON_SIZE.y));
  links.Add<RowLayout>(20.f);
  // Two links and the gap take 396 + 20 + 396 = 812 of the width.
  const Placement link = place::Sized({396, theme::BUTTON_SIZE.y});
  popup.rateUsBtn = theme::AddButton(links, "SettingPopup.rateUsBtn", link,
                                     {.caption = "Rate Us", .icon = "icons/star"});
  popup.privacyBtn = theme::AddButton(
      links, "SettingPopup.privacyBtn", link,
      {.caption = "Privacy", .icon = "icons/shield", .color = theme::ButtonColor::Blue});
  // The line takes the lowest 48, and the links begin at 64, 16 above it.
  theme::AddLabel(frame.body, "Version", place::BottomBand(0, 48),
                  "Version " + GameUtils::GetVersion(), theme::NOTE);
}
