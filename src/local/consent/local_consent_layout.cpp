/*
 * Builds the consent form and stores its steps and buttons in the LocalConsent's fields. Both
 * steps fill the same area of one panel, and LocalConsent::ShowStep shows one and hides the other.
 * The helpers only make and return buttons; the two step builders store them, which must be done
 * before LocalConsent::Awake adds its listeners.
 */
#include "engine/ui/image.h"
#include "framework/theme/theme.h"
#include "framework/widgets/select_views.h"
#include "local/consent/local_consent.h"

namespace {

constexpr Vec2 PANEL_SIZE{920, 1160};
constexpr Vec2 PAIRED_BUTTON_SIZE{370, 140};
// From the step's middle to a button's middle. Buttons 370 wide at -200 and 200 leave a gap of 30
// and span 770 together, as wide as the Manage Options button.
constexpr float PAIR_OFFSET = 200;
constexpr float ROW_HEIGHT = 170;
constexpr Vec2 TICK_BOX_SIZE{130, 130};

/// The panel's part below its ribbon, where each step of the form lays out its own things.
RectTransform& AddStep(RectTransform& panel, std::string name) {
  // Leaves 800 by 946 of the panel's 920 by 1160.
  return panel.AddRect(std::move(name), place::Fill({60, 130, 60, 84}));
}

// The field is the name of the LocalConsent member that the button is for. It only goes into the
// node's name, and the caller still has to store the button.
struct Choice {
  std::string field;
  std::string caption;
};

/// A secondary choice on the left and the main one on the right, `bottom` above the step's foot.
std::pair<Button&, Button&> AddPair(RectTransform& step, float bottom, const Choice& secondary,
                                    const Choice& main) {
  const auto add = [&](const Choice& choice, float x, theme::ButtonColor color) -> Button& {
    return theme::AddButton(step, "LocalConsent." + choice.field,
                            place::Bottom({x, bottom}, PAIRED_BUTTON_SIZE),
                            {.caption = choice.caption, .color = color});
  };
  return {add(secondary, -PAIR_OFFSET, theme::ButtonColor::Blue),
          add(main, PAIR_OFFSET, theme::ButtonColor::Green)};
}

void AddChoiceStep(LocalConsent& form, RectTransform& panel) {
  RectTransform& step = AddStep(panel, "Choice");
  form.choiceStep = step;
  theme::AddIcon(step, "Picture", place::Top({0, -10}, {220, 220}), "icons/shield");
  theme::AddLabel(step, "Message", place::TopBand(240, 200, 30),
                  "Ads keep this game free. May we show you ads that suit you?", theme::BODY);
  theme::AddLabel(step, "Note", place::TopBand(460, 90, 30),
                  "Test form: your answer stays on this device.", theme::NOTE);

  // The pair comes back in the order of the arguments, and these names must follow it. Swapped, a
  // press on Decline would be answered as "accepted".
  const auto [decline, accept] = AddPair(step, 190, {"decline", "Decline"}, {"accept", "Accept"});
  form.decline = decline;
  form.accept = accept;
  form.manage = theme::AddButton(step, "LocalConsent.manage", place::Bottom({0, 20}, {770, 120}),
                                 {.caption = "Manage Options", .color = theme::ButtonColor::Blue});
}

/// A box that is ticked while selected. The form stands outside the game's time, where the
/// theme's sliding switch would not move.
CustomSelectButton& AddTickBox(Node& parent, std::string name, const Placement& placement) {
  // Serves as the plate's first picture and as its unselected one, so the box looks the same
  // before and after it is first set to unselected.
  const Sprite off = theme::ButtonSprite(theme::ButtonColor::Grey);
  Image& plate = AddImage(parent, std::move(name), placement, off.Name());
  CustomSelectButton& box = theme::MakeSelectable(theme::MakeButton(plate.GetNode()));
  // Two views follow the one selection: this one swaps the plate between grey and green, and the
  // other shows the tick.
  auto& look = theme::AddSelectView<ChangeImageSpriteView>(box);
  look.btnIm = plate;
  look.selectSprite = theme::ButtonSprite(theme::ButtonColor::Green);
  look.disableSprite = off;
  auto& tick = theme::AddSelectView<ChangeActiveObject>(box);
  tick.activeObjects.emplace_back(
      theme::AddIcon(plate.GetNode(), "Tick", place::Fill(22), "icons/check").GetNode());
  return box;
}

CustomSelectButton& AddPurpose(RectTransform& step, std::string name, float gap,
                               std::string caption) {
  RectTransform& row = theme::AddInset(step, "Row", place::TopBand(gap, ROW_HEIGHT));
  // The right inset of 200 keeps the caption off the box, which takes up 30 + 130 = 160 on that
  // side.
  theme::AddLabel(row, "Caption", place::Fill({30, 20, 200, 20}), std::move(caption),
                  theme::BODY.Aligned(Align::Left));
  return AddTickBox(row, std::move(name), place::Right({-30, 0}, TICK_BOX_SIZE));
}

void AddManageStep(LocalConsent& form, RectTransform& panel) {
  RectTransform& step = AddStep(panel, "Manage");
  form.manageStep = step;
  theme::AddLabel(step, "Message", place::TopBand(0, 140, 10),
                  "Choose what the ads in this game may do.", theme::BODY);
  // The first row runs from 160 to 330, the second from 350 to 520, and the note starts at 540, so
  // a taller row means moving all that follows.
  form.personalisedAds =
      AddPurpose(step, "LocalConsent.personalisedAds", 160, "Show ads that suit you");
  form.measurement = AddPurpose(step, "LocalConsent.measurement", 350, "Measure how ads do");
  theme::AddLabel(step, "Note", place::TopBand(540, 100, 30),
                  "Test form: your choices stay on this device.", theme::NOTE);

  const auto [back, confirm] = AddPair(step, 20, {"back", "Back"}, {"confirm", "Confirm"});
  form.back = back;
  form.confirm = confirm;
}

}  // namespace

void LayOutLocalConsent(LocalConsent& form) {
  // Added before the panel, so that it lies behind it.
  theme::AddDimmer(form.GetNode(), "Dimmer");
  RectTransform& panel =
      theme::AddPanel(form.GetNode(), "Panel", theme::BelowTitleLogo(PANEL_SIZE));
  theme::AddRibbon(panel, "LocalConsent.title", place::Top({0, 52}, {740, theme::RIBBON_HEIGHT}),
                   "Your Privacy");
  AddChoiceStep(form, panel);
  AddManageStep(form, panel);
}
