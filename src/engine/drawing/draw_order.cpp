/*
 * Flattens the scene tree into a list sorted from back to front. Collect walks the active nodes
 * with parents first and adds an entry for each drawable outside a group, or one for a whole
 * group, and CollectDrawOrder then sorts them.
 */
#include "engine/drawing/draw_order.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"
#include "engine/drawing/draw_role.h"
#include "engine/drawing/drawable.h"
#include "engine/scene/scene_tree.h"

namespace {

void AddEntry(std::vector<DrawEntry>& entries, Node& node, Drawable* drawable, int sortOrder) {
  const float y = node.Position().y;
  // A NaN would also break the strict ordering that std::sort requires.
  if (std::isnan(y)) return;  // it has no place in the order, and none on the screen
  entries.push_back({&node, drawable, sortOrder, y, static_cast<int>(entries.size())});
}

void Collect(Node& node, std::vector<DrawEntry>& entries) {
  const std::size_t countBefore = entries.size();
  for (const auto& component : node.Components()) {
    const DrawRole role = RoleOf(*component);
    if (role == DrawRole::Drawable) {
      auto& drawable = static_cast<Drawable&>(*component);
      AddEntry(entries, node, &drawable, drawable.sortOrder);
    } else if (role == DrawRole::Group) {
      // Drops drawables listed before the group component; the return below leaves out later ones
      // and all children, which PaintBranch draws instead.
      entries.resize(countBefore);  // the node's own drawables belong to the group
      AddEntry(entries, node, nullptr, static_cast<DrawGroup&>(*component).sortOrder);
      return;
    }
  }
  for (Node& child : node.Children()) {
    if (child.IsActiveInHierarchy()) Collect(child, entries);
  }
}

}  // namespace

void CollectDrawOrder(std::vector<DrawEntry>& entries) {
  entries.clear();
  Collect(PerRun<SceneTree>().Root(), entries);
  std::sort(entries.begin(), entries.end(), [](const DrawEntry& a, const DrawEntry& b) {
    if (a.sortOrder != b.sortOrder) return a.sortOrder < b.sortOrder;
    if (a.worldY != b.worldY) return a.worldY > b.worldY;
    // std::sort is not stable, so the place in the tree settles ties and keeps equal pieces from
    // flickering.
    return a.treeIndex < b.treeIndex;
  });
}
