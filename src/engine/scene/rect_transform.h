/// A node of the interface: a rectangle anchored in its parent's. It follows the parent's size at
/// once, so sizes and positions are always current.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/placement.h"

class RectTransform : public Node {
 public:
  RectTransform(std::string name, const Placement& placement);
  RectTransform* AsRect() override { return this; }

  const Placement& GetPlacement() const { return _placement; }
  void SetPlacement(const Placement& placement);

  Vec2 AnchoredPosition() const { return _placement.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return _placement.sizeDelta; }
  void SetSizeDelta(Vec2 size);
  /// Keeps the offsets, so the rectangle moves with its anchors.
  void SetAnchors(Vec2 min, Vec2 max);

  /// From the lower left anchor to the lower left corner, and from the upper right to its corner.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);
  /// The rectangle in the node's own space, whose origin is the pivot.
  Rect LocalRect() const { return {-_placement.pivot * _size, (1.f - _placement.pivot) * _size}; }
  /// The upright box around the rectangle in the world.
  Rect WorldRect() const;

  void SetLocalPosition(Vec2 position) override;

 private:
  void OnParentChanged() override { Fit(); }

  Rect AnchorRect() const;
  Vec2 AnchorPoint() const;
  void Fit();

  Placement _placement;
  Vec2 _size{0, 0};
};
