/// What a `Drawable` paints with. Coordinates are those of the drawable's node. The painter adds
/// what the branch above imposes (fading, dimming, clipping), but not the drawable's own colour:
/// pass that with each call.
#pragma once

#include <array>
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/drawing/atlas.h"
#include "engine/drawing/sprite.h"

struct DrawList;
struct Vertex;

/// What a branch of the tree imposes on everything drawn in it.
struct BranchLook {
  Color tint;
  Rect clip;  // in screen pixels
};

class Painter {
 public:
  explicit Painter(DrawList& list);

  /// Starts on the next drawable.
  void Begin(const Affine& toWorld, const BranchLook& look);

  /// Screen pixels to one unit of the node. Rasterise at `Atlas::RasterScale` of it.
  float PixelsPerUnit() const;

  /// `toNode` maps the sprite's own space into the node's. That space has SVG units, y upward,
  /// and its origin at the sprite's pivot; a `#group` stands where it does in the whole picture.
  void Paint(Sprite sprite, const Affine& toNode, Color color);
  /// Stretches the whole picture over `area`.
  void PaintStretched(Sprite sprite, const Rect& area, Color color);
  /// Stretches the picture between its slice borders, which shrink when `area` is too small.
  void PaintSliced(Sprite sprite, const Rect& area, Color color);
  /// Stretches a picture of the atlas over `area`.
  void PaintRegion(const AtlasRegion& region, const Rect& area, Color color);
  void Fill(const Rect& area, Color color);

  /// While it lives, the painter paints only on the side of the line through `point` that
  /// `inward` points to.
  class Cut {
   public:
    Cut(Painter& painter, Vec2 point, Vec2 inward);
    ~Cut() { --_painter._cutCount; }
    Cut(const Cut&) = delete;
    Cut& operator=(const Cut&) = delete;

   private:
    Painter& _painter;
  };

 private:
  /// The screen points `p` with `dot(p, normal) >= offset`.
  struct HalfPlane {
    Vec2 normal;
    float offset = 0;
  };

  bool IsVisible(Color color) const { return color.a * _look.tint.a > 0; }
  void PaintWhole(Sprite sprite, const Affine& pictureToScreen, Color color);
  void AddQuad(const AtlasRegion& region, const Affine& toScreen, const Rect& area, Color color);
  void AddClipped(int page, std::span<const Vertex> quad);

  DrawList& _list;
  Atlas& _atlas;
  Affine _worldToScreen;
  Affine _toScreen;
  BranchLook _look;
  std::array<HalfPlane, 8> _cuts;
  int _cutCount = 0;
};
