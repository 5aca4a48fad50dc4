/// A vertical list or grid of any length that keeps only enough cells to fill its scroll view,
/// and fills them anew as they scroll in. It sits on the scroll view's node.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.h"

class ScrollView;
struct CellGrid;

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

  /// Sets the number of items and fills every shown cell anew.
  void Reload(int count);

 private:
  static constexpr int NO_ITEM = -1;

  struct Cell {
    Ref<RectTransform> rect;
    int index = NO_ITEM;
  };
  /// The items from `first` up to `end`, in so many columns.
  struct Window {
    int first = 0;
    int end = 0;
    int columns = 1;
    bool operator==(const Window&) const = default;
  };

  void LateUpdate() override;

  ScrollView& View() const;
  CellGrid Grid() const;
  void SizeContent();
  Window VisibleWindow() const;
  void Show(const Window& window);
  void ShowItem(int index);
  Cell& FreeCell();
  Placement PlacementOf(int index) const;

  std::vector<Cell> _cells;
  Window _window;
  int _count = 0;
};
