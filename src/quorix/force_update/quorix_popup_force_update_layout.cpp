/*
 * Builds the node tree of the update popup: a canvas with a dimmer, and on it a panel with glow,
 * icon, title and two alternative button groups. As it builds, it stores the labels and groups in
 * the popup's Ref fields, which ShowGroup and UpdateUI later rely on. The English captions given
 * here are what the player sees unless UpdateUI finds a translation.
 */
#include "engine/ui/canvas.h"
#include "framework/theme/theme.h"
#include "quorix/force_update/quorix_popup_force_update.h"

namespace quorix {

namespace {

constexpr int CANVAS_LAYER = 50;
constexpr Vec2 PANEL_SIZE{920, 860};
// Two of these take 760 of the panel's width of 920, which leaves 160 for the margins and the gap.
constexpr Vec2 PAIRED_BUTTON_SIZE{380, 140};
constexpr Vec2 SINGLE_BUTTON_SIZE{520, 140};

using Popup = QuorixPopupForceUpdate;

std::string NameOf(std::string_view field) {
  return "QuorixPopupForceUpdate." + std::string(field);
}

/// Gives the button's caption.
Text& AddChoice(Popup& popup, Node& group, std::string_view button, std::string_view caption,
                const Placement& placement, const theme::ButtonLook& look,
                void (Popup::*handler)()) {
  Button& choice = theme::AddButton(group, NameOf(button), placement, look);
  choice.onClick.AddListener(&popup, handler);
  return theme::NameCaption(choice, NameOf(caption));
}

void AddButtons(Popup& popup, Node& panel) {
  // Both groups use this row, so a single button taller than the paired ones would not fit it.
  const Placement row = place::BottomBand(80, PAIRED_BUTTON_SIZE.y, 64);
  const theme::ButtonLook update{.caption = "Update"};
  const theme::ButtonLook cancel{.caption = "Cancel", .color = theme::ButtonColor::Blue};

  Node& pair = panel.AddRect(NameOf("groupOkCancel"), row);
  popup.groupOkCancel = pair;
  popup.textCancel =
      AddChoice(popup, pair, "ButtonCancel", "textCancel", place::Left({0, 0}, PAIRED_BUTTON_SIZE),
                cancel, &Popup::ButtonCancel);
  popup.textUpdate =
      AddChoice(popup, pair, "ButtonUpdate", "textUpdate", place::Right({0, 0}, PAIRED_BUTTON_SIZE),
                update, &Popup::ButtonUpdate);

  // It lies in the same place as the pair, so just one of the two groups should be active at a
  // time.
  Node& single = panel.AddRect(NameOf("groupOk"), row);
  popup.groupOk = single;
  popup.textUpdate1 = AddChoice(popup, single, "ButtonUpdate", "textUpdate1",
                                place::Sized(SINGLE_BUTTON_SIZE), update, &Popup::ButtonUpdate);
}

void LayOut(Node& root) {
  // Comes first because the buttons bind their handlers to this component and the Ref fields are
  // filled in it.
  auto& popup = root.Add<Popup>();
  RectTransform& canvas = AddCanvas(root, "Canvas", CANVAS_LAYER);
  theme::AddDimmer(canvas, "Dimmer");
  RectTransform& panel = theme::AddPanel(canvas, "Panel", theme::BelowTitleLogo(PANEL_SIZE));
  theme::AddGlow(panel, "Glow", place::Top({0, -50}, {400, 400}));
  theme::AddIcon(panel, "Icon", place::Top({0, -110}, {280, 280}), "app_icon");
  popup.textTitle = theme::AddLabel(panel, NameOf("textTitle"), place::TopBand(440, 170, 80),
                                    "A new version is available!", theme::BODY.Sized(58));
  AddButtons(popup, panel);
}

}  // namespace

Template QuorixPopupForceUpdate::Layout() { return Template::World(ADDRESS, LayOut); }

}  // namespace quorix
