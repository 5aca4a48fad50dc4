/*
 * Places the active children of a node in a line or a grid, and can fit the node to them. Enabled
 * groups register in a list for the run, which `ArrangeAll` sorts by depth and walks both ways.
 * Each `Arrange` first measures its items, then lets `PlaceBlock` resize the node and choose the
 * block's place, and only then moves the items, because the resizing changes the room they stand
 * in.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/ui/cell_grid.h"

namespace {

struct ActiveGroup {
  LayoutGroup* group;
  int depth = 0;
};

struct ActiveGroups : std::vector<ActiveGroup> {};

int DepthOf(const Node& node) { return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0; }

template <class Visit>
void ForEachItem(const Node& parent, Visit visit) {
  for (Node& child : parent.Children()) {
    if (child.IsActive() && child.AsRect()) visit(*child.AsRect());
  }
}

void PutTopLeftAt(RectTransform& item, Vec2 corner) {
  const Rect rect = item.LocalRect();
  // Working from the local rectangle makes this right for any pivot: a 100 by 40 item with a
  // centred pivot has its top left at (-50, 20), so corner (0, 0) puts it at (50, -20).
  const Vec2 position = corner - Vec2{rect.min.x, rect.max.y};
  if (item.LocalPosition() != position) item.SetLocalPosition(position);
}

}  // namespace

void LayoutGroup::OnEnable() {
  if (GetNode().AsRect()) PerRun<ActiveGroups>().push_back({this});
}

void LayoutGroup::OnDisable() {
  std::erase_if(PerRun<ActiveGroups>(), [this](ActiveGroup entry) { return entry.group == this; });
}

// Fitted sizes travel up the tree, and then cell sizes and stretched rectangles travel down.
void LayoutGroup::ArrangeAll() {
  ActiveGroups& groups = PerRun<ActiveGroups>();
  // Depths are taken anew each time, since a node may have moved in the tree after its group was
  // enabled.
  for (ActiveGroup& entry : groups) entry.depth = DepthOf(entry.group->GetNode());
  std::ranges::sort(groups, {}, &ActiveGroup::depth);
  // Deepest groups come first here. No group may be enabled or disabled during either loop, as
  // that would change the list being walked.
  for (const ActiveGroup& entry : groups | std::views::reverse) entry.group->Arrange();
  for (const ActiveGroup& entry : groups) entry.group->Arrange();
}

Rect LayoutGroup::Room() const {
  const Rect rect = GetRect().LocalRect();
  return {rect.min + Vec2{padding.left, padding.bottom},
          rect.max - Vec2{padding.right, padding.top}};
}

Rect LayoutGroup::PlaceBlock(Vec2 size, int fitAxis) {
  if (fitContent) {
    const Vec2 padded = size + Vec2{padding.left + padding.right, padding.top + padding.bottom};
    RectTransform& rect = GetRect();
    Vec2 fitted = rect.Size();
    fitted[fitAxis] = padded[fitAxis];
    if (fitted != rect.Size()) rect.SetSize(fitted);
  }
  const Rect room = Room();
  // With 100 by 60 to spare, alignment (0, 1) adds (0, 60) and so reaches the top left.
  const Vec2 corner = room.min + (room.Size() - size) * alignment;
  return {corner, corner + size};
}

void LayoutGroup::ArrangeInLine(int axis, float spacing) {
  Vec2 size{0, 0};
  float gap = 0;
  ForEachItem(GetNode(), [&](const RectTransform& item) {
    // The gap is zero before the first item only: three items of 50 with spacing 10 give 50 + 60 +
    // 60 = 170.
    size[axis] += std::exchange(gap, spacing) + item.Size()[axis];
  });

  // The block has no thickness, so it is the line about which the items are aligned.
  const Rect block = PlaceBlock(size, axis);
  Vec2 pen{block.min.x, block.max.y};
  ForEachItem(GetNode(), [&](RectTransform& item) {
    const Vec2 itemSize = item.Size();
    if (axis == 0) {
      // Alignment 1 hangs the item below the line, and 0 stands it on the line.
      PutTopLeftAt(item, pen + Vec2{0, itemSize.y * (1 - alignment.y)});
      pen.x += itemSize.x + spacing;
    } else {
      PutTopLeftAt(item, pen - Vec2{itemSize.x * alignment.x, 0});
      pen.y -= itemSize.y + spacing;
    }
  });
}

void GridLayout::Arrange() {
  int count = 0;
  ForEachItem(GetNode(), [&count](const RectTransform&) { ++count; });
  const CellGrid grid = CellGrid::Across(Room().Size().x, cellSize, spacing, columns);
  // Only the height is fitted, so the column count worked out from the width still holds.
  const Rect block = PlaceBlock(grid.Size(count), 1);

  int index = 0;
  ForEachItem(GetNode(), [&](RectTransform& item) {
    // The size goes first, because placing reads the item's rectangle.
    item.SetSize(cellSize);
    PutTopLeftAt(item, Vec2{block.min.x, block.max.y} + grid.Corner(index++));
  });
}
