/// What a finger, or the mouse that stands for it, does to the object under it.
///
/// A press goes to the topmost graphic that takes taps, or else to a world object with a
/// `TapArea`. From there it climbs the tree to the first node with a `PointerHandler`, and all
/// enabled handlers of that node hear it. A drag climbs the same way to a `DragHandler`; one that
/// belongs to another node than the press cancels the click, as in a scrolled list of buttons.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

struct PointerEvent {
  Vec2 worldPosition;
  /// In the world, since the last event.
  Vec2 worldDelta;
};

/// Implemented by components.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the finger is lifted, or as soon as another node's drag takes it away.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when it was lifted over the pressed object.
  virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// At the press, which may or may not become a drag.
  virtual void OnTouch(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

/// The collider through which a world object takes taps, under the interface.
class TapArea : public Component {
 public:
  explicit TapArea(Rect localRect) : area(localRect) {}
  Rect area;
};
