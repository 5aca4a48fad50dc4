/// Where a rectangle sits in its parent, and short ways to say so. Offsets keep the world's
/// directions: x grows to the right and y upward, so `place::Top({0, -40}, size)` hangs 40 units
/// below the parent's top edge.
#pragma once

#include "engine/core/geometry.h"

struct Placement {
  /// Shares of the parent's rectangle, (0, 0) being its lower left corner.
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// The share of the rectangle itself about which it turns and scales.
  Vec2 pivot{0.5f, 0.5f};
  /// From the anchors to the pivot.
  Vec2 anchoredPosition{0, 0};
  /// The size beyond the span of the anchors.
  Vec2 sizeDelta{0, 0};

  /// The same rectangle with another pivot.
  Placement WithPivot(Vec2 newPivot) const {
    return {anchorMin, anchorMax, newPivot, anchoredPosition + (newPivot - pivot) * sizeDelta,
            sizeDelta};
  }
  bool operator==(const Placement&) const = default;
};

// Every placement below pivots on its centre, which is what a pressed or popping widget wants.
namespace place {

/// A fixed size whose own `anchor` point lies `offset` from the parent's.
inline Placement At(Vec2 anchor, Vec2 offset, Vec2 size) {
  return Placement{anchor, anchor, anchor, offset, size}.WithPivot({0.5f, 0.5f});
}
inline Placement Center(Vec2 offset, Vec2 size) { return At({0.5f, 0.5f}, offset, size); }
inline Placement Top(Vec2 offset, Vec2 size) { return At({0.5f, 1}, offset, size); }
inline Placement Bottom(Vec2 offset, Vec2 size) { return At({0.5f, 0}, offset, size); }
inline Placement Left(Vec2 offset, Vec2 size) { return At({0, 0.5f}, offset, size); }
inline Placement Right(Vec2 offset, Vec2 size) { return At({1, 0.5f}, offset, size); }
inline Placement TopLeft(Vec2 offset, Vec2 size) { return At({0, 1}, offset, size); }
inline Placement TopRight(Vec2 offset, Vec2 size) { return At({1, 1}, offset, size); }
inline Placement BottomLeft(Vec2 offset, Vec2 size) { return At({0, 0}, offset, size); }
inline Placement BottomRight(Vec2 offset, Vec2 size) { return At({1, 0}, offset, size); }

/// For the child of a layout group, which sets the position itself.
inline Placement Sized(Vec2 size) { return Center({0, 0}, size); }

/// The part of the parent between two anchors, less the margins.
inline Placement Span(Vec2 anchorMin, Vec2 anchorMax, Margins margins = {}) {
  const Vec2 low{margins.left, margins.bottom};
  const Vec2 high{margins.right, margins.top};
  return {anchorMin, anchorMax, {0.5f, 0.5f}, (low - high) / 2.f, -(low + high)};
}
inline Placement Fill(Margins margins = {}) { return Span({0, 0}, {1, 1}, margins); }
inline Placement Fill(float margin) { return Fill(Margins::All(margin)); }

/// The parent's whole width less `side` on each side, `gap` in from the top or bottom edge.
inline Placement TopBand(float gap, float height, float side = 0) {
  return Span({0, 1}, {1, 1}, {side, gap, side, -(gap + height)});
}
inline Placement BottomBand(float gap, float height, float side = 0) {
  return Span({0, 0}, {1, 0}, {side, -(gap + height), side, gap});
}

}  // namespace place
