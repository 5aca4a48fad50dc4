/*
 * Builds the display parts of a layout by adding an image or text under the given parent and
 * returning the piece the caller goes on working with. Composite pieces nest: the outer node gets
 * a fixed name such as Track or Pill, and the caller's name goes to the text or fill inside it.
 * Colours are turned into sprites through tables indexed by the enums.
 */
#include "framework/theme/pieces.h"

#include <array>

#include "engine/ui/layout_group.h"
#include "framework/widgets/amount_row.h"
#include "framework/widgets/idle_clips.h"
#include "framework/widgets/punch_scale.h"

namespace theme {
namespace {

// In the order of CardColor, whose value is the index: Gold is 2 and gives ui/card_gold. A colour
// added to the enum needs its entry here, or the lookup throws.
constexpr std::array CARDS{"ui/card",        "ui/card_blue", "ui/card_gold", "ui/card_green",
                           "ui/card_purple", "ui/card_grey", "ui/card_night"};
// In the order of BarColor: Red is 3 and gives ui/bar_red.
constexpr std::array BARS{"ui/bar_green", "ui/bar_gold",   "ui/bar_blue",
                          "ui/bar_red",   "ui/bar_orange", "ui/bar_purple"};
// In the order of RibbonColor.
constexpr std::array RIBBONS{"ui/ribbon", "ui/ribbon_red", "ui/ribbon_purple"};

constexpr float GLOW_TURN_TIME = 18;  // seconds

// Lets the content grow with its children, which gives the view something to scroll. Callers pass
// their spacing as padding too, so the gap at the ends equals the one between rows.
void GrowWithContent(LayoutGroup& layout, float padding) {
  layout.padding = {0, padding, 0, padding};
  layout.alignment = {0.5f, 1};
  layout.fitContent = true;
}

}  // namespace

Sprite CardSprite(CardColor color) { return Sprite(CARDS.at(static_cast<int>(color))); }

Sprite RibbonSprite(RibbonColor color) { return Sprite(RIBBONS.at(static_cast<int>(color))); }

Text& AddLabel(Node& parent, std::string name, const Placement& placement, std::string text,
               const TextStyle& style) {
  return AddText(parent, std::move(name), placement, std::move(text), style);
}

Image& AddIcon(Node& parent, std::string name, const Placement& placement,
               std::string_view sprite) {
  return AddImage(parent, std::move(name), placement, sprite);
}

RectTransform& AddPanel(Node& parent, std::string name, const Placement& placement) {
  return AddImage(parent, std::move(name), placement, "ui/panel").GetRect();
}

RectTransform& AddCard(Node& parent, std::string name, const Placement& placement,
                       CardColor color) {
  return AddImage(parent, std::move(name), placement, CardSprite(color).Name()).GetRect();
}

RectTransform& AddInset(Node& parent, std::string name, const Placement& placement) {
  return AddImage(parent, std::move(name), placement, "ui/inset").GetRect();
}

RectTransform& AddDarkInset(Node& parent, std::string name, const Placement& placement) {
  return AddImage(parent, std::move(name), placement, "ui/inset_dark").GetRect();
}

Image& AddPlate(Node& parent, std::string name, const Placement& placement, Color color) {
  Image& plate = AddImage(parent, std::move(name), placement, "ui/plate");
  plate.SetColor(color);
  return plate;
}

Image& AddGlow(Node& parent, std::string name, const Placement& placement, Color color) {
  Image& glow = AddImage(parent, std::move(name), placement, "ui/glow");
  glow.SetColor(color);
  PlayWhileShown(glow.GetNode(), SpinClip("turn", glow.GetNode(), GLOW_TURN_TIME));
  return glow;
}

Text& AddRibbon(Node& parent, std::string name, const Placement& placement, std::string title,
                RibbonColor color) {
  Node& ribbon = AddImage(parent, "Ribbon", placement, RibbonSprite(color).Name()).GetNode();
  // On a ribbon 156 tall, the insets of 14 and 48 leave the title 94.
  return AddLabel(ribbon, std::move(name), place::Fill({90, 14, 90, 48}), std::move(title), TITLE);
}

Node& AddRedDot(Node& parent, std::string name) {
  const Placement corner = place::TopRight({14, 14}, {56, 56});
  Node& dot = AddImage(parent, std::move(name), corner, "ui/red_dot").GetNode();
  // Hidden before the animation is added, so the scaling waits until the owner shows the dot.
  dot.SetActive(false);
  dot.Add<ScaleUnitAnimation>().scaleOnEnableData.emplace();
  return dot;
}

Image& AddProgressBar(Node& parent, std::string name, const Placement& placement, BarColor color) {
  Node& track = AddImage(parent, "Track", placement, "ui/bar_track").GetNode();
  // The inset of 6 leaves a fill 36 high in a track of 48.
  Image& fill = AddImage(track, std::move(name), place::Fill(6), BARS.at(static_cast<int>(color)));
  fill.SetFillAmount(0);
  return fill;
}

Amount AddAmount(Node& parent, std::string name, const Placement& placement, std::string_view icon,
                 const TextStyle& style) {
  RectTransform& root = parent.AddRect("Amount", placement);
  auto& row = root.Add<AmountRow>();
  // Both children start as the whole rectangle; the row needs both references to set them side by
  // side.
  row.icon = AddIcon(root, "Icon", place::Fill(), icon);
  row.amount = AddLabel(root, std::move(name), place::Fill(), "", style);
  return {root, *row.icon, *row.amount};
}

Amount AddAmountPill(Node& parent, std::string name, const Placement& placement,
                     std::string_view icon) {
  RectTransform& pill = AddImage(parent, "Pill", placement, "ui/pill").GetRect();
  // Fixed places instead of an AmountRow: the icon spans -24 to 68 and the text begins at 72. In a
  // pill 72 tall, the icon of 92 stands out by 10 above and below.
  return {pill, AddIcon(pill, "Icon", place::Left({-24, 0}, {92, 92}), icon),
          AddLabel(pill, std::move(name), place::Fill({72, 6, 26, 6}))};
}

ScrollView& AddScrollList(Node& parent, std::string name, const Placement& placement,
                          float spacing) {
  ScrollView& view = AddScrollView(parent, std::move(name), placement);
  // Rows belong in content, where the layout sits, not in the view itself.
  GrowWithContent(view.content->Add<ColumnLayout>(spacing), spacing);
  return view;
}

ScrollView& AddScrollGrid(Node& parent, std::string name, const Placement& placement, Vec2 cellSize,
                          int columns, float spacing) {
  ScrollView& view = AddScrollView(parent, std::move(name), placement);
  GrowWithContent(view.content->Add<GridLayout>(cellSize, Vec2(spacing), columns), spacing);
  return view;
}

}  // namespace theme
