/// What shows on the screen, and in which order.
///
/// Drawables sort by `sortOrder`, and within one order the lower on the screen draws in front.
/// A `DrawGroup` sorts as one piece, and everything below it draws in tree order, parents first:
/// a unit with its health bar is a group, and so is a canvas.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

class Painter;

class Drawable : public Component {
 public:
  /// Has no effect inside a group.
  int sortOrder = 0;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// Paints in the space of its own node.
  virtual void Draw(Painter& painter) = 0;

 private:
  Color _color;
};

class DrawGroup : public Component {
 public:
  /// Has no effect inside another group.
  int sortOrder = 0;
};
