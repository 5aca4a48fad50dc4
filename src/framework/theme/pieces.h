/// The parts of a layout that show something and take no taps. Each is added as a new child of
/// `parent`; `name` is given to the node of what is returned.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/theme/palette.h"

namespace theme {

inline constexpr float RIBBON_HEIGHT = 156;
inline constexpr float BAR_HEIGHT = 48;
inline constexpr float PILL_HEIGHT = 72;

enum class CardColor { Cream, Blue, Gold, Green, Purple, Grey, Night };
enum class BarColor { Green, Gold, Blue, Red, Orange, Purple };
enum class RibbonColor { Blue, Red, Purple };

Sprite CardSprite(CardColor color);
Sprite RibbonSprite(RibbonColor color);

Text& AddLabel(Node& parent, std::string name, const Placement& placement, std::string text = "",
               const TextStyle& style = LABEL);
/// A picture that keeps its shape within the rectangle.
Image& AddIcon(Node& parent, std::string name, const Placement& placement, std::string_view sprite);

/// The wooden frame with a cream face, which begins 36 units in.
RectTransform& AddPanel(Node& parent, std::string name, const Placement& placement);
/// A raised tile for one item or row. Its image is on the returned node.
RectTransform& AddCard(Node& parent, std::string name, const Placement& placement,
                       CardColor color = CardColor::Cream);
/// A hollow in a panel or card, and its dark twin for the backdrop and the battlefield.
RectTransform& AddInset(Node& parent, std::string name, const Placement& placement);
RectTransform& AddDarkInset(Node& parent, std::string name, const Placement& placement);
/// A flat rounded rectangle of any colour: a veil over a locked card, a strip behind a text.
Image& AddPlate(Node& parent, std::string name, const Placement& placement, Color color);
/// Slowly turning rays, to stand behind a reward.
Image& AddGlow(Node& parent, std::string name, const Placement& placement, Color color = GOLD);

/// A title on a ribbon, `RIBBON_HEIGHT` tall. The ribbon is the text's parent.
Text& AddRibbon(Node& parent, std::string name, const Placement& placement, std::string title,
                RibbonColor color = RibbonColor::Blue);

/// On the top right corner of `parent`, hidden until its owner activates it.
Node& AddRedDot(Node& parent, std::string name);

/// Gives the fill, empty at first. The track is its parent, and can take a label.
Image& AddProgressBar(Node& parent, std::string name, const Placement& placement,
                      BarColor color = BarColor::Green);

struct Amount {
  RectTransform& root;
  Image& icon;
  Text& text;
};

/// An icon as tall as the rectangle with a number beside it, centred together. `name` is the
/// text's.
Amount AddAmount(Node& parent, std::string name, const Placement& placement, std::string_view icon,
                 const TextStyle& style = LABEL);
/// A counter: a dark pill, `PILL_HEIGHT` tall, with the icon over its left end.
Amount AddAmountPill(Node& parent, std::string name, const Placement& placement,
                     std::string_view icon);

/// Vertical lists that grow with the children of their `content`. Rows are placed with
/// `place::Sized`; a grid sizes its cells itself.
ScrollView& AddScrollList(Node& parent, std::string name, const Placement& placement,
                          float spacing = 16);
ScrollView& AddScrollGrid(Node& parent, std::string name, const Placement& placement, Vec2 cellSize,
                          int columns, float spacing = 16);

}  // namespace theme
