/// A vertical list or grid of any length that keeps only enough cells to fill its scroll view,
/// and fills them anew as they scroll in. It sits on the scroll view's node.
#pragma once

#include <functional>

#include "engine/scene/template.h"

class RecyclingList : public Component {
 public:
  Template cellTemplate;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Margins padding;
  /// 0 takes as many as fit.
  int columns = 1;
  /// Shows the item of that index in the cell.
  std::function<void(Node& cell, int index)> fillCell;

  int Count() const { return _count; }
  /// Sets the number of items and fills every shown cell anew.
  void Reload(int count);

 private:
  int _count = 0;
};
