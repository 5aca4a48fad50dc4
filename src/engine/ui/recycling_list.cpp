/*
 * Shows a long list with a few cells that are handed from item to item. Each `LateUpdate` turns
 * the scroll offset into a window of item indices, and when that changes, `Show` frees the cells
 * that left it, gives them to the items that came in and hides the rest. `Reload` also resizes the
 * content, which sets how far the view can scroll.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guarded.h"
#include "engine/ui/cell_grid.h"
#include "engine/ui/scroll_view.h"

void RecyclingList::Reload(int count) {
  _count = std::max(count, 0);
  SizeContent();
  ScrollView& view = View();
  // This needs the new content size. An offset that still fits is left alone, so a reload does not
  // disturb the scrolling.
  if (view.Offset() > view.MaxOffset()) view.SetOffset(view.MaxOffset());
  // Forgetting the indices makes `Show` fill even the cells whose items stay in view.
  for (Cell& cell : _cells) cell.index = NO_ITEM;
  Show(VisibleWindow());
}

void RecyclingList::LateUpdate() {
  const Window window = VisibleWindow();
  // Another column count moves the items and changes the content's height, so showing a new window
  // would not be enough.
  if (window.columns != _window.columns) {
    Reload(_count);
  } else if (window != _window) {
    Show(window);
  }
}

ScrollView& RecyclingList::View() const { return *Ref(GetNode().Get<ScrollView>()); }

CellGrid RecyclingList::Grid() const {
  const float width = GetRect().Size().x - padding.left - padding.right;
  return CellGrid::Across(width, cellSize, spacing, columns);
}

void RecyclingList::SizeContent() {
  RectTransform& content = *View().content;
  content.SetSize({content.Size().x, padding.top + Grid().Size(_count).y + padding.bottom});
}

RecyclingList::Window RecyclingList::VisibleWindow() const {
  const CellGrid grid = Grid();
  const float top = View().Offset() - padding.top;
  // With rows 110 apart, no padding, a view 300 high and offset 250, rows 2 to 4 show; in three
  // columns that is items 6 up to 15. The clamps below cover offsets beyond the ends.
  const int firstRow = static_cast<int>(std::floor(top / grid.Pitch().y));
  const int endRow = static_cast<int>(std::ceil((top + GetRect().Size().y) / grid.Pitch().y));
  return {std::clamp(firstRow * grid.columns, 0, _count),
          std::clamp(endRow * grid.columns, 0, _count), grid.columns};
}

void RecyclingList::Show(const Window& window) {
  _window = window;
  // Cells whose node is gone must be dropped before anything below uses them.
  std::erase_if(_cells, [](const Cell& cell) { return !cell.rect; });
  for (Cell& cell : _cells) {
    if (cell.index < window.first || cell.index >= window.end) cell.index = NO_ITEM;
  }
  for (int index = window.first; index < window.end; ++index) ShowItem(index);
  for (const Cell& cell : _cells) {
    if (cell.index == NO_ITEM) cell.rect->SetActive(false);
  }
}

void RecyclingList::ShowItem(int index) {
  const auto shown = std::ranges::find(_cells, index, &Cell::index);
  const bool isNew = shown == _cells.end();
  Cell& cell = isNew ? FreeCell() : *shown;
  RectTransform& rect = *cell.rect;
  rect.SetSiblingIndex(index - _window.first);  // tree order stays the order of the items
  if (!isNew) return;

  cell.index = index;
  rect.SetPlacement(PlacementOf(index));
  rect.SetActive(true);
  if (fillCell) Guarded(Name(), [&] { fillCell(rect, index); });
}

RecyclingList::Cell& RecyclingList::FreeCell() {
  const auto free = std::ranges::find(_cells, NO_ITEM, &Cell::index);
  // The reference holds only until another cell is added, which may move the vector's contents.
  if (free != _cells.end()) return *free;
  return _cells.emplace_back(Cell{cellTemplate.Instantiate(View().content.Get()).AsRect()});
}

// The columns are centred between the paddings.
Placement RecyclingList::PlacementOf(int index) const {
  const CellGrid grid = Grid();
  // Counted from the content's middle: paddings of 20 and 0 around a 200 wide grid give -90.
  const float left = (padding.left - padding.right - grid.Size(grid.columns).x) / 2;
  return place::Top(Vec2{left + cellSize.x / 2, -padding.top} + grid.Corner(index), cellSize);
}
