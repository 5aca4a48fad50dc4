/*
 * Sizes the sprite in world units and shifts it so that its pivot falls on the local origin, then
 * paints through the material.
 */
#include "engine/drawing/sprite_renderer.h"

#include "engine/drawing/painter.h"

void SpriteRenderer::Draw(Painter& painter) {
  const Vec2 size = _sprite.Size() / Sprite::UNITS_PER_WORLD_UNIT;
  const Vec2 corner = -_sprite.Pivot() * size;
  const Rect area{corner, corner + size};
  material.Apply(painter, area, GetColor(),
                 [&](Color color) { painter.PaintStretched(_sprite, area, color); });
}
