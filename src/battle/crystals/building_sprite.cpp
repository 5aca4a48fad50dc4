/*
 * Draws the picture where the building node stands but clips it at the ground line of its resting
 * place.
 */
#include "battle/crystals/building_sprite.h"

#include "engine/drawing/painter.h"

BuildingSprite::BuildingSprite(std::string spriteName, Node& building)
    : _spriteName(std::move(spriteName)), _sprite(_spriteName), _building(building) {}

void BuildingSprite::SetTeam(TeamId team) {
  // Built from the plain name each time, so repeated calls do not pile up suffixes.
  _sprite = Sprite(team == TeamId::Enemy ? _spriteName + "@red" : _spriteName);
}

void BuildingSprite::Draw(Painter& painter) {
  const Vec2 size = _sprite.Size() / Sprite::UNITS_PER_WORLD_UNIT;
  const Vec2 standingCorner = -GetNode().LocalPosition() - _sprite.Pivot() * size;
  const Vec2 corner = standingCorner + _building->LocalPosition();
  // The cut stays put while the picture follows the building: with the building at y -1, the
  // lowest unit of the picture is hidden.
  const Painter::Cut aboveGround(painter, standingCorner, {0, 1});
  painter.PaintStretched(_sprite, {corner, corner + size}, GetColor());
}
