/// One layer of a stronghold's picture. Its own node only gives its place in the drawing order, so
/// that units can pass between the layers. The picture stands on the node `building`, a sibling,
/// and whatever of it has sunk below the ground is not drawn.
#pragma once

#include <string>

#include "battle/units/target_able.h"
#include "engine/drawing/drawable.h"
#include "engine/drawing/sprite.h"

class BuildingSprite : public Drawable {
 public:
  BuildingSprite(std::string spriteName, Node& building);

  void SetTeam(TeamId team);

  void Draw(Painter& painter) override;

 private:
  std::string _spriteName;
  Sprite _sprite;
  Ref<Node> _building;
};
