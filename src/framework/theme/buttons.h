/// The game's buttons. All of them give under the finger and click audibly; what a click does is
/// bound by the behaviour that owns them. `name` is "Class.field".
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "framework/theme/palette.h"
#include "framework/widgets/custom_hold_button.h"

namespace theme {

inline constexpr Vec2 BUTTON_SIZE{400, 140};
inline constexpr Vec2 ICON_BUTTON_SIZE{112, 118};
inline constexpr Vec2 TOGGLE_SIZE{190, 104};

/// Green acts, yellow shows an ad, grey cannot be afforded, blue is secondary, red gives up.
enum class ButtonColor { Green, Yellow, Grey, Blue, Red, Purple };

/// `Silent` is for a button whose action has a sound of its own, as closing a popup has.
enum class ClickSound { Plays, Silent };

struct ButtonLook {
  std::string caption;
  /// Beside the caption, or alone in the middle.
  std::string_view icon;
  ButtonColor color = ButtonColor::Green;
  ClickSound sound = ClickSound::Plays;
};

Sprite ButtonSprite(ButtonColor color);

Button& AddButton(Node& parent, std::string name, const Placement& placement,
                  const ButtonLook& look = {});
/// Yellow, with the video icon.
Button& AddAdButton(Node& parent, std::string name, const Placement& placement,
                    std::string caption);
/// A bare picture that is a button.
Button& AddIconButton(Node& parent, std::string name, const Placement& placement,
                      std::string_view icon);
/// Makes a button of a card, or of anything else.
Button& MakeButton(Node& node, ClickSound sound = ClickSound::Plays);

/// The caption of a button made here, for one that changes; it takes the name "Class.field".
Text& NameCaption(Component& button, std::string name);

struct PriceLook {
  /// The name of the price's text.
  std::string priceName = "Price";
  /// Above the price; the button should then be 150 or more tall.
  std::string caption;
  /// Leave it out when the price's text brings its own sprite tag.
  std::string_view icon;
  ClickSound sound = ClickSound::Plays;
};

template <class SelectButton>
struct PriceButton {
  SelectButton& button;
  Text& price;
};

/// Green while selected and grey while not, as it is at first. It clicks either way.
PriceButton<CustomSelectButton> AddPriceButton(Node& parent, std::string name,
                                               const Placement& placement, const PriceLook& look);
PriceButton<CustomHoldButton> AddHoldPriceButton(Node& parent, std::string name,
                                                 const Placement& placement, const PriceLook& look);

/// A switch of `TOGGLE_SIZE` that is on while selected.
CustomSelectButton& AddToggle(Node& parent, std::string name, const Placement& placement);

/// A tab that stands on its lower edge and is gold while selected. The icon, above the caption,
/// may be empty.
CustomSelectButton& AddTabButton(Node& parent, std::string name, const Placement& placement,
                                 std::string caption, std::string_view icon = {});

/// Gives a button a selected flag, which changes nothing until views are added.
CustomSelectButton& MakeSelectable(Button& button);

/// One more thing that follows the selected flag; the caller sets its fields.
template <std::derived_from<BaseSelectView> View>
View& AddSelectView(CustomSelectButton& button) {
  View& view = button.GetNode().Add<View>();
  button.view->views.emplace_back(view);
  return view;
}

}  // namespace theme
