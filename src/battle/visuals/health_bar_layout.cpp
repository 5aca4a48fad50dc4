/*
 * Builds the bar as a node with a frame and two clipped fills, and for a crystal adds a drawing
 * order and a number on top. The optional label is what makes HealthBar write the health out.
 */
#include "battle/visuals/health_bar.h"
#include "battle/visuals/sort_orders.h"
#include "battle/visuals/sprite_clipping.h"
#include "engine/scene/placement.h"
#include "engine/ui/text.h"

namespace {

constexpr float CRYSTAL_BAR_WIDTH = 1.4f;
constexpr TextStyle NUMBER{.size = 27, .outline = 0.12f, .outlineColor = Color::Hex(0x3b2417)};

SpriteClipping& AddFill(Node& bar, std::string name) {
  Node& node = bar.AddChild(std::move(name));
  auto& renderer = node.Add<SpriteRenderer>(Sprite("battle/health_fill"));
  auto& clipping = node.Add<SpriteClipping>();
  // Clipping creates its material on this renderer, so the link must be set before the first cut
  // or alpha.
  clipping.myRenderer = renderer;
  return clipping;
}

}  // namespace

// The pictures are one world unit wide.
HealthBar& AddHealthBar(Node& parent, Vec2 position, float width) {
  Node& node = parent.AddChild("HealthBar", position);
  node.SetActive(false);
  node.SetLocalScale(width);
  node.Add<SpriteRenderer>(Sprite("battle/health_frame"));

  auto& bar = node.Add<HealthBar>();
  bar.fillTransition = AddFill(node, "HealthBar.fillTransition");
  bar.fill = AddFill(node, "HealthBar.fill");
  bar.playerColor = Color::Hex(0x4aa3ff);
  bar.enemyColor = Color::Hex(0xff5a4a);
  // SetTeam copies a colour into the fill, so both colours have to be set before it.
  bar.SetTeam(TeamId::Player);
  return bar;
}

HealthBar& AddCrystalHealthBar(Node& parent, Vec2 position) {
  HealthBar& bar = AddHealthBar(parent, position, CRYSTAL_BAR_WIDTH);
  bar.GetNode().Add<DrawGroup>().sortOrder = SortOrders::CRYSTAL_BARS;

  // The label is under the bar's scale of 1.4, so 0.23 here is about 0.32 in the parent's units.
  Node& label = bar.GetNode().AddChild("Label", {0, 0.23f});
  label.SetLocalScale(1 / Sprite::UNITS_PER_WORLD_UNIT);
  bar.txtCurrentHealth =
      AddText(label, "HealthBar.txtCurrentHealth", place::Sized({110, 32}), "", NUMBER);
  return bar;
}
