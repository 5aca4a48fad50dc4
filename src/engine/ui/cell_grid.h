/// The arithmetic of equal cells set row by row, shared by the grid layout and the recycling list.
#pragma once

#include "engine/core/geometry.h"

struct CellGrid {
  Vec2 cellSize;
  Vec2 spacing;
  int columns = 1;

  /// `wanted` columns, or for 0 as many as fit the width; at least one.
  static CellGrid Across(float width, Vec2 cellSize, Vec2 spacing, int wanted) {
    constexpr float SLACK = 0.01f;  // so that rounding never costs a column
    const float pitch = std::max(cellSize.x + spacing.x, SLACK);
    const int fitting = static_cast<int>((width + spacing.x + SLACK) / pitch);
    return {cellSize, spacing, std::max(wanted > 0 ? wanted : fitting, 1)};
  }

  Vec2 Pitch() const { return cellSize + spacing; }
  /// Of the block that so many cells make.
  Vec2 Size(int count) const {
    if (count <= 0) return {0, 0};
    return Vec2(std::min(count, columns), (count - 1) / columns + 1) * Pitch() - spacing;
  }
  /// From the block's top left corner to the cell's.
  Vec2 Corner(int index) const { return Vec2(index % columns, -(index / columns)) * Pitch(); }
};
