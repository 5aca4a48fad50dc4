/*
 * Assembles buttons from images, labels and components on the given parent node. MakeButton
 * supplies the click sound and the press effect for all of them. Selectable kinds then get a flag
 * and a list of views through AddSelectFlag, and each view added to that list changes one thing,
 * such as a sprite or the knob's position. The unselected look has to be in place before its view
 * is added, because the view records it from the image.
 */
#include "framework/theme/buttons.h"

#include <array>

#include "framework/audio/audio_manager.h"
#include "framework/theme/pieces.h"
#include "framework/widgets/amount_row.h"
#include "framework/widgets/punch_scale.h"

namespace theme {
namespace {

// In the order of ButtonColor, whose value is the index. A new colour needs its plate at the same
// position.
constexpr std::array PLATES{"ui/button_green", "ui/button_yellow", "ui/button_grey",
                            "ui/button_blue",  "ui/button_red",    "ui/button_purple"};
// NameCaption finds the text by this node name, so whatever builds a caption must use it.
constexpr const char* CAPTION = "Caption";

/// From the plate's edges to its top face; the lip and the shadow lie below that.
constexpr Margins FACE{20, 12, 20, 28};
constexpr float TALLEST_ICON = 80;
constexpr float KNOB_TRAVEL = 47;

/// A line of text, with its icon if it has one, in the middle of `area`.
Text& AddLine(RectTransform& area, std::string name, std::string_view icon,
              const TextStyle& style) {
  if (icon.empty()) return AddLabel(area, std::move(name), place::Fill(), "", style);
  const Amount line = AddAmount(area, std::move(name), place::Fill(), icon, style);
  line.root.Get<AmountRow>()->tallestIcon = TALLEST_ICON;
  return line.text;
}

template <class SelectButton>
SelectButton& AddSelectFlag(Button& button) {
  // All three components sit on the button's own node. The view list must be set here, because
  // AddSelectView appends to it through the view field.
  auto& selectable = button.GetNode().Add<SelectButton>();
  selectable.btn = button;
  selectable.view = button.GetNode().Add<CustomSelectViews>();
  return selectable;
}

/// The image's present sprite is the one for not being selected.
void SwapSpriteWhenSelected(CustomSelectButton& button, Image& image, Sprite selected) {
  auto& view = AddSelectView<ChangeImageSpriteView>(button);
  view.btnIm = image;
  view.selectSprite = selected;
  // Read from the image now, so a sprite set on it later does not become the unselected look.
  view.disableSprite = image.GetSprite();
}

template <class SelectButton>
PriceButton<SelectButton> AddPriced(Node& parent, std::string name, const Placement& placement,
                                    const PriceLook& look) {
  // Created grey, which SwapSpriteWhenSelected below then records as the unselected plate.
  Image& plate =
      AddImage(parent, std::move(name), placement, ButtonSprite(ButtonColor::Grey).Name());
  auto& button = AddSelectFlag<SelectButton>(MakeButton(plate.GetNode(), look.sound));
  SwapSpriteWhenSelected(button, plate, ButtonSprite(ButtonColor::Green));

  RectTransform& face = plate.GetNode().AddRect("Face", place::Fill(FACE));
  // With a caption, the price takes the lower 56% of the face and the caption the rest. A button
  // 150 tall has a face of 150 - 12 - 28 = 110, so about 62 for the price and 48 for the caption,
  // enough for their sizes of 50 and 40.
  const float priceShare = look.caption.empty() ? 1 : 0.56f;
  if (!look.caption.empty()) {
    AddLabel(face, CAPTION, place::Span({0, priceShare}, {1, 1}), look.caption, LABEL.Sized(40));
  }
  RectTransform& line = face.AddRect("Line", place::Span({0, 0}, {1, priceShare}));
  return {button, AddLine(line, look.priceName, look.icon, LABEL.Sized(50))};
}

}  // namespace

// The checked at() throws for a value outside the enum's range.
Sprite ButtonSprite(ButtonColor color) { return Sprite(PLATES.at(static_cast<int>(color))); }

Button& AddButton(Node& parent, std::string name, const Placement& placement,
                  const ButtonLook& look) {
  Node& node =
      AddImage(parent, std::move(name), placement, ButtonSprite(look.color).Name()).GetNode();
  RectTransform& face = node.AddRect("Face", place::Fill(FACE));
  // An icon alone fills the face, and such a button has no caption node for NameCaption to find.
  // With neither icon nor caption, an empty label is still made, which can be named and filled
  // later.
  if (look.caption.empty() && !look.icon.empty()) {
    AddIcon(face, "Icon", place::Fill(2), look.icon);
  } else {
    AddLine(face, CAPTION, look.icon, HEADING).SetText(look.caption);
  }
  return MakeButton(node, look.sound);
}

Button& AddAdButton(Node& parent, std::string name, const Placement& placement,
                    std::string caption) {
  return AddButton(parent, std::move(name), placement,
                   {std::move(caption), "icons/ad", ButtonColor::Yellow});
}

Button& AddIconButton(Node& parent, std::string name, const Placement& placement,
                      std::string_view icon) {
  return MakeButton(AddIcon(parent, std::move(name), placement, icon).GetNode());
}

Button& MakeButton(Node& node, ClickSound sound) {
  auto& button = node.Add<Button>();
  if (sound == ClickSound::Plays) {
    // Added before the caller can bind anything, so the sound does not depend on what the click
    // does.
    button.onClick.AddListener([] { AudioManager::Instance().PlayAudio(AudioType::ButtonClick); });
  }
  auto& press = node.Add<ButtonEffect>();
  // The scale is read once, here, so a node that is not shown at scale 1 must be scaled before
  // this call. The press is 7% of that scale: -0.07 at scale 1, -0.035 at 0.5.
  press.baseScale = node.LocalScale().x;
  press.scaleValue = -0.07f * press.baseScale;
  press.scaleTime = 0.05f;
  press.easingTime = 0.14f;
  press.ease = Ease::OutQuad;
  return button;
}

Text& NameCaption(Component& button, std::string name) {
  // The node loses the name "Caption" here, so this works once for each button. Keep the returned
  // text instead of asking again. The button must have been built with a caption node, as the
  // result is used unchecked.
  const Ref<Node> caption = button.GetNode().Find(CAPTION);
  caption->SetName(std::move(name));
  return *caption->Get<Text>();
}

PriceButton<CustomSelectButton> AddPriceButton(Node& parent, std::string name,
                                               const Placement& placement, const PriceLook& look) {
  return AddPriced<CustomSelectButton>(parent, std::move(name), placement, look);
}

PriceButton<CustomHoldButton> AddHoldPriceButton(Node& parent, std::string name,
                                                 const Placement& placement,
                                                 const PriceLook& look) {
  return AddPriced<CustomHoldButton>(parent, std::move(name), placement, look);
}

CustomSelectButton& AddToggle(Node& parent, std::string name, const Placement& placement) {
  Image& track = AddImage(parent, std::move(name), placement, "ui/toggle_off");
  CustomSelectButton& toggle = MakeSelectable(MakeButton(track.GetNode()));
  SwapSpriteWhenSelected(toggle, track, Sprite("ui/toggle_on"));

  // Starts where disablePos puts it, so the knob already matches the unselected state before the
  // flag first changes.
  const Placement knob = place::Center({-KNOB_TRAVEL, -2}, {100, 104});
  auto& slide = AddSelectView<ChangeAndMoveTransform>(toggle);
  slide.moveItemTrs = AddImage(track.GetNode(), "Knob", knob, "ui/toggle_knob").GetRect();
  slide.disablePos = -KNOB_TRAVEL;
  slide.enablePos = KNOB_TRAVEL;
  return toggle;
}

CustomSelectButton& AddTabButton(Node& parent, std::string name, const Placement& placement,
                                 std::string caption, std::string_view icon) {
  // The pivot at the middle of the lower edge keeps the tab standing on its base while the press
  // effect scales it.
  Image& plate = AddImage(parent, std::move(name), placement.WithPivot({0.5f, 0}), "ui/tab");
  Node& node = plate.GetNode();
  CustomSelectButton& tab = MakeSelectable(MakeButton(node));
  SwapSpriteWhenSelected(tab, plate, Sprite("ui/tab_selected"));
  if (icon.empty()) {
    AddLabel(node, CAPTION, place::Fill({20, 16, 20, 6}), std::move(caption));
  } else {
    // The lower margin of 54 leaves room for the caption band beneath the icon.
    AddIcon(node, "Icon", place::Fill({16, 14, 16, 54}), icon);
    AddLabel(node, CAPTION, place::BottomBand(10, 46, 12), std::move(caption), SMALL);
  }
  return tab;
}

CustomSelectButton& MakeSelectable(Button& button) {
  // Adds a new flag and view list on each call, so call it once for a button and hang all views on
  // the result.
  return AddSelectFlag<CustomSelectButton>(button);
}

}  // namespace theme
