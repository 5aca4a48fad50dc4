/// Base of what fills a rectangle of the interface.
#pragma once

#include "engine/drawing/drawable.h"
#include "engine/scene/rect_transform.h"

class Graphic : public Drawable {
 public:
  /// Whether it catches the taps on it, also when it is transparent. Buttons turn this on.
  bool raycastTarget = false;

  virtual bool IsHit(Vec2 localPoint) const { return GetRect().LocalRect().Contains(localPoint); }
};

/// Makes the node's graphic catch taps, adding an invisible one when it has none.
void CatchTaps(RectTransform& rect);
