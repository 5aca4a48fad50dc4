/// Stars that circle round their node, as over a dazed head.
#pragma once

#include "engine/drawing/drawable.h"
#include "engine/drawing/sprite.h"

class CirclingStars : public Drawable {
 public:
  void Draw(Painter& painter) override;

 private:
  Sprite _star{"effects/star"};
};
