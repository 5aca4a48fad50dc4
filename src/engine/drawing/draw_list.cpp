/*
 * Turns the scene into batched triangles, once per call of Prepare. It empties the kept buffers,
 * lets the atlas make room, collects the sorted entries and hands each to a ScenePainter. That
 * works out the tint and clip which the ancestors impose, then lets the drawables paint through a
 * Painter, whose quads come back through DrawList::Add. Batches keep the order of painting, so
 * what is painted later lies in front.
 */
#include "engine/drawing/draw_list.h"

#include "engine/core/guarded.h"
#include "engine/core/per_run.h"
#include "engine/drawing/draw_order.h"
#include "engine/drawing/draw_role.h"
#include "engine/drawing/drawable.h"
#include "engine/drawing/painter.h"
#include "engine/drawing/screen.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace {

constexpr Color DIMMED{0.68f, 0.68f, 0.68f, 1};

struct FrameBuffers {
  DrawList list;
  std::vector<DrawEntry> order;
};

// World y grows upward and screen y downward, so the upper left world corner gives the smallest
// screen coordinates. Rectangles that do not overlap give a negative size, which PaintBranch takes
// as nothing to draw.
Rect ClipTo(const Rect& clip, const RectTransform& rect) {
  const Rect world = rect.WorldRect();
  const Vec2 topLeft = Camera::Main().WorldToScreen({world.min.x, world.max.y});
  const Vec2 bottomRight = Camera::Main().WorldToScreen({world.max.x, world.min.y});
  return {glm::max(clip.min, topLeft), glm::min(clip.max, bottomRight)};
}

/// What holds for a node and below it, given what holds above it.
BranchLook LookOf(Node& node, BranchLook look) {
  for (const auto& component : node.Components()) {
    const DrawRole role = RoleOf(*component);
    if (role == DrawRole::Fade) {
      look.tint.a *= Clamp01(static_cast<CanvasGroup&>(*component).Alpha());
    } else if (role == DrawRole::Clip && node.AsRect()) {
      look.clip = ClipTo(look.clip, *node.AsRect());
    } else if (role == DrawRole::Button && static_cast<Button&>(*component).IsDimmed()) {
      // Replaces the colour but keeps the alpha gathered so far, so nested dimmed buttons do not
      // darken twice, and a fade counts whether it stands before or after the button.
      look.tint = DIMMED.WithAlpha(look.tint.a);
    }
  }
  return look;
}

/// Walks the sorted pieces of the scene and lets their drawables paint.
class ScenePainter {
 public:
  explicit ScenePainter(DrawList& list) : _painter(list) {}

  void Paint(const DrawEntry& entry) {
    if (entry.node->Parent() != _parent) {
      _parent = entry.node->Parent();
      _parentLook = InheritedLook(_parent);
    }
    if (entry.drawable) {
      Paint(*entry.drawable, LookOf(*entry.node, _parentLook));
    } else {
      // PaintBranch applies the node's own components itself. Passing their look in here would
      // count them twice, and a fade of 0.5 would become 0.25.
      PaintBranch(*entry.node, _parentLook);
    }
  }

 private:
  static BranchLook InheritedLook(Node* node) {
    if (!node) return {Color::White(), {{0, 0}, Screen::Size()}};
    return LookOf(*node, InheritedLook(node->Parent()));
  }

  void PaintBranch(Node& node, const BranchLook& inherited) {
    const BranchLook look = LookOf(node, inherited);
    // Further down, alpha can only fall and the clip only shrink, so the whole branch can be
    // skipped.
    if (look.tint.a <= 0 || look.clip.Size().x <= 0 || look.clip.Size().y <= 0) return;
    for (const auto& component : node.Components()) {
      if (RoleOf(*component) == DrawRole::Drawable) Paint(static_cast<Drawable&>(*component), look);
    }
    for (Node& child : node.Children()) {
      if (child.IsActiveInHierarchy()) PaintBranch(child, look);
    }
  }

  void Paint(Drawable& drawable, const BranchLook& look) {
    const Node& node = drawable.GetNode();
    // Rejects a determinant of zero, infinity or NaN, such as that of a node scaled to nothing.
    if (!std::isnormal(node.ToWorld().Determinant())) return;
    _painter.Begin(node.ToWorld(), look);
    Guarded(node.Name(), [&] { drawable.Draw(_painter); });
  }

  Painter _painter;
  // Neighbours in the order are mostly siblings, so the last parent's look is worth keeping.
  Node* _parent = nullptr;
  BranchLook _parentLook = InheritedLook(nullptr);
};

}  // namespace

const DrawList& DrawList::Prepare() {
  auto& [list, order] = PerRun<FrameBuffers>();
  list.background = ToPixel(Camera::Main().background.WithAlpha(1));
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();

  // Must come before any painting, because it may drop pages, and the batches made below refer to
  // pages by index.
  Atlas::Shared().BeginFrame();
  CollectDrawOrder(order);
  ScenePainter painter(list);
  for (const DrawEntry& entry : order) painter.Paint(entry);
  return list;
}

void DrawList::Add(int page, std::span<const Vertex> corners) {
  // Only the last batch is extended. Going back to an earlier one with the same page would change
  // what covers what.
  if (batches.empty() || batches.back().page != page) {
    batches.push_back({.page = page,
                       .firstVertex = static_cast<int>(vertices.size()),
                       .firstIndex = static_cast<int>(indices.size())});
  }
  DrawBatch& batch = batches.back();
  const int first = batch.vertexCount;
  const int count = static_cast<int>(corners.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // Fans out from the first corner. A quad added to a batch that already has 4 vertices gives the
  // triangles 4, 5, 6 and 4, 6, 7.
  for (int corner = 2; corner < count; ++corner) {
    indices.push_back(first);
    indices.push_back(first + corner - 1);
    indices.push_back(first + corner);
  }
  batch.vertexCount += count;
  batch.indexCount = static_cast<int>(indices.size()) - batch.firstIndex;
}
