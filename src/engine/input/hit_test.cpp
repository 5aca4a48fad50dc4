/*
 * Searches from front to back, first among graphics in reverse draw order, then among tap areas.
 * Both compare the point in a node's local space, so a node without a usable inverse cannot be
 * hit. A graphic must also be reachable through its ancestors, where a `CanvasGroup` or `RectClip`
 * can keep the point out; tap areas skip that check.
 */
#include "engine/input/hit_test.h"

#include <cmath>
#include <optional>
#include <ranges>

#include "engine/drawing/draw_order.h"
#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"

namespace {

/// Nothing for a node that is scaled to nothing.
std::optional<Vec2> ToLocal(const Node& node, Vec2 point) {
  // Rejects a determinant that is zero, subnormal, infinite or NaN, before `Inverse` would divide
  // by it.
  if (!std::isnormal(node.ToWorld().Determinant())) return std::nullopt;
  return node.ToWorld().Inverse().Point(point);
}

bool KeepsOut(const Node& node, Vec2 point) {
  const auto* group = node.Get<CanvasGroup>();
  if (group && group->IsEnabled() && !group->blocksRaycasts) return true;

  const auto* clip = node.Get<RectClip>();
  if (!clip || !clip->IsEnabled()) return false;
  const std::optional<Vec2> local = ToLocal(node, point);
  // A clip that is scaled to nothing shows nothing, so it keeps every point out.
  return !local || !clip->GetRect().LocalRect().Contains(*local);
}

bool IsReachable(const Node& node, Vec2 point) {
  return !KeepsOut(node, point) && (!node.Parent() || IsReachable(*node.Parent(), point));
}

bool Catches(const Component& component, Vec2 point) {
  const auto* graphic = dynamic_cast<const Graphic*>(&component);
  if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) return false;
  Node& node = graphic->GetNode();
  const std::optional<Vec2> local = ToLocal(node, point);
  return local && node.AsRect() && graphic->IsHit(*local) && IsReachable(node, point);
}

Node* HitInBranch(Node& node, Vec2 point) {
  if (!node.IsActive()) return nullptr;
  // The last child is tried first and the node itself after all its children, the reverse of
  // painting parents before children.
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (Node* hit = HitInBranch(node.Child(i), point)) return hit;
  }
  const auto catches = [point](const auto& component) { return Catches(*component, point); };
  return std::ranges::any_of(node.Components(), catches) ? &node : nullptr;
}

Node* HitGraphic(const std::vector<DrawEntry>& order, Vec2 point) {
  for (const DrawEntry& entry : order | std::views::reverse) {
    if (entry.drawable) {
      if (Catches(*entry.drawable, point)) return entry.node;
    } else if (Node* hit = HitInBranch(*entry.node, point)) {
      return hit;
    }
  }
  return nullptr;
}

/// How far to the front the node's pictures are drawn; 0 when it has none.
std::size_t DrawRank(const std::vector<DrawEntry>& order, const Node& node) {
  // Ranks are indices plus one, which leaves 0 free: a match in the last of three entries gives 3.
  // Either node may contain the other.
  for (std::size_t rank = order.size(); rank > 0; --rank) {
    const Node& drawn = *order[rank - 1].node;
    if (drawn.IsWithin(node) || node.IsWithin(drawn)) return rank;
  }
  return 0;
}

Node* HitTapArea(const std::vector<DrawEntry>& order, Vec2 point) {
  Node* front = nullptr;
  for (const TapArea* tapArea : Scenes::TreeRoot().GetAllInChildren<TapArea>(Search::ActiveOnly)) {
    Node& node = tapArea->GetNode();
    const std::optional<Vec2> local = ToLocal(node, point);
    if (!tapArea->IsEnabled() || !local || !tapArea->area.Contains(*local)) continue;
    // On equal ranks, as when neither has pictures, the area later in the list wins.
    if (!front || DrawRank(order, node) >= DrawRank(order, *front)) front = &node;
  }
  return front;
}

}  // namespace

Node* HitTest(Vec2 point) {
  std::vector<DrawEntry> order;
  CollectDrawOrder(order);
  Node* graphic = HitGraphic(order, point);
  return graphic ? graphic : HitTapArea(order, point);
}
