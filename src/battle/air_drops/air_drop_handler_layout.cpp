/*
 * Builds the handler node with its path points as children and describes the crate that its
 * template makes. The handler is switched on only when complete, since enabling it already uses
 * the path.
 */
#include "battle/air_drops/air_drop_flying_item.h"
#include "battle/air_drops/air_drop_handler.h"
#include "battle/visuals/sort_orders.h"
#include "engine/drawing/sprite_renderer.h"
#include "framework/widgets/idle_clips.h"

namespace {

/// Over the crystals and below the HUD's upper part. The ends lie beyond a tablet's edges.
constexpr Vec2 PATH[] = {{-5.6f, 2.6f}, {-2.2f, 2.1f}, {-0.8f, 1.5f},
                         {0.8f, 2.0f},  {2.2f, 2.3f},  {5.6f, 2.6f}};

// The flying item and its tap area of 1.6 by 1.9 units share the root node; the glow and the
// picture are children, so their pulse and sway leave the path movement alone.
void LayOutCrate(Node& crate) {
  crate.Add<AirDropFlyingItem>();
  crate.Add<TapArea>(Rect{{-0.8f, -0.95f}, {0.8f, 0.95f}});
  crate.Add<DrawGroup>().sortOrder = SortOrders::CRATES;

  Node& glow = crate.AddChild("Glow", {0, -0.35f});
  glow.Add<SpriteRenderer>(Sprite("effects/rays")).SetColor(Color::Hex(0xfff2a8));
  PlayWhileShown(glow, PulseClip("Pulse", glow, 0.25f, 1.2f));

  Node& picture = crate.AddChild("Picture");
  picture.Add<SpriteRenderer>(Sprite("battle/crate"));
  picture.SetLocalScale(0.9f);
  PlayWhileShown(picture, SwayClip("Sway", picture, 8, 2.2f));
}

}  // namespace

AirDropHandler& AddAirDropHandler(Node& parent) {
  Node& root = parent.AddChild("AirDropHandler");
  // OnEnable moves the first and the last path point, which must exist by then.
  root.SetActive(false);  // until it has its path
  auto& handler = root.Add<AirDropHandler>();
  handler.itemTemplate = Template::World("AirDropFlyingItem", LayOutCrate);
  handler.maxOffsetX = 0.2f;
  handler.maxOffsetY = 0.25f;
  for (const Vec2& point : PATH) handler.pathPoints.emplace_back(root.AddChild("Point", point));
  root.SetActive(true);
  return handler;
}
