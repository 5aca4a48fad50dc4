/// Layout groups place the active children of their node, which keep their own sizes. They do so
/// at the end of every frame, and at once on `Arrange`.
#pragma once

#include "engine/scene/rect_transform.h"

class LayoutGroup : public Component {
 public:
  Margins padding;
  /// Where the children stand when there is room to spare: (0, 1) is the top left corner.
  Vec2 alignment{0.5f, 0.5f};
  /// Grows or shrinks the node to hold its children: a row in width, the others in height.
  bool fitContent = false;

  virtual void Arrange() = 0;
  /// Arranges every active group now, so that nested ones agree with each other.
  static void ArrangeAll();

 protected:
  /// Lines the children up along the x axis (0) or the y axis (1).
  void ArrangeInLine(int axis, float spacing);
  /// The rectangle within the padding.
  Rect Room() const;
  /// Where a block of that size stands, once the node is fitted to it along `fitAxis`.
  Rect PlaceBlock(Vec2 size, int fitAxis);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Left to right.
class RowLayout : public LayoutGroup {
 public:
  float spacing;

  explicit RowLayout(float gap = 0) : spacing(gap) {}
  void Arrange() override { ArrangeInLine(0, spacing); }
};

/// Top to bottom.
class ColumnLayout : public LayoutGroup {
 public:
  float spacing;

  explicit ColumnLayout(float gap = 0) : spacing(gap) {}
  void Arrange() override { ArrangeInLine(1, spacing); }
};

/// Row by row, giving each child the cell's size.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize;
  Vec2 spacing;
  /// 0 takes as many as fit.
  int columns;

  GridLayout(Vec2 cell, Vec2 gap, int columnCount = 0)
      : cellSize(cell), spacing(gap), columns(columnCount) {}
  void Arrange() override;
};
