/*
 * Builds the template of the coin: a root that carries the behaviour and a child that carries the
 * picture.
 */
#include "battle/modes/dropped_coin.h"
#include "battle/visuals/sort_orders.h"
#include "engine/drawing/sprite_renderer.h"

namespace {

constexpr float WIDTH = 0.42f;  // world units

}  // namespace

TemplateOf<DroppedCoin> DroppedCoinTemplate() {
  return Template::World("Coin", [](Node& root) {
    root.Add<DroppedCoin>();
    const Sprite coin("icons/coin");
    Node& picture = root.AddChild("Picture");
    // Scaled by width alone, so the icon keeps its proportions.
    picture.SetLocalScale(WIDTH * Sprite::UNITS_PER_WORLD_UNIT / coin.Size().x);
    picture.Add<SpriteRenderer>(coin).sortOrder = SortOrders::EFFECTS;
  });
}
