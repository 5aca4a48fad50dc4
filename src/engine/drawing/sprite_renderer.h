/// Shows a sprite in the world, with its pivot on the node.
#pragma once

#include "engine/drawing/drawable.h"
#include "engine/drawing/material.h"
#include "engine/drawing/sprite.h"

class SpriteRenderer : public Drawable {
 public:
  Material material;

  explicit SpriteRenderer(Sprite sprite = {}) : _sprite(sprite) {}

  Sprite GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = sprite; }

  void Draw(Painter& painter) override;

 private:
  Sprite _sprite;
};
