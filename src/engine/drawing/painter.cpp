/*
 * Turns sprites, atlas regions and plain fills into textured quads in screen pixels. Begin sets
 * the node's map and look, and the paint methods then pick a raster and pass its region to
 * AddQuad. That tints the quad and sends it to the draw list whole, clipped or not at all. Cuts
 * are kept in screen space and narrow the quads added while they are in force.
 */
#include "engine/drawing/painter.h"

#include <cmath>

#include "engine/drawing/draw_list.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/sprite_asset.h"

namespace {

/// How much a map enlarges the axis that it enlarges more.
float Magnification(const Affine& map) {
  // The longer axis decides, so a raster picked by it is fine enough in both directions. Axes of
  // (3, 4) and (1, 0) give 5.
  return std::sqrt(std::max(glm::dot(map.xAxis, map.xAxis), glm::dot(map.yAxis, map.yAxis)));
}

/// A convex polygon with room for a quad and all the corners that clipping can add to it.
class Polygon {
 public:
  explicit Polygon(std::span<const Vertex> corners) : _count(corners.size()) {
    std::ranges::copy(corners, _corners.begin());
  }

  std::span<const Vertex> Corners() const { return {_corners.data(), _count}; }

  // Walks the edges and keeps the points whose dot product with the normal is at least the offset,
  // adding a new corner where an edge crosses the line. The normal need not have length 1, since
  // only signs and ratios of depths count.
  void KeepSide(Vec2 normal, float offset) {
    const Polygon whole = *this;
    _count = 0;
    for (std::size_t i = 0; i < whole._count; ++i) {
      const Vertex& from = whole._corners[i];
      const Vertex& to = whole._corners[(i + 1) % whole._count];
      const float fromDepth = glm::dot(from.position, normal) - offset;
      const float toDepth = glm::dot(to.position, normal) - offset;
      if (fromDepth >= 0) Add(from);
      // No crossing, or an end that lies on the line and is added as a corner itself. This also
      // keeps the divisor below from being zero.
      if (fromDepth * toDepth >= 0) continue;
      // Depths of 3 and -1 give 0.75, so the new corner lies three quarters of the way along.
      const float share = fromDepth / (fromDepth - toDepth);
      Add({from.position + (to.position - from.position) * share, from.color,
           from.uv + (to.uv - from.uv) * share});
    }
  }

 private:
  void Add(const Vertex& corner) {
    if (_count < _corners.size()) _corners[_count++] = corner;
  }

  // Cutting a convex polygon adds at most one corner. A quad under the three cuts of a circle wipe
  // and the four clip sides has at most 11.
  std::array<Vertex, 16> _corners;
  std::size_t _count;
};

/// One of the three bands that slice borders make along an axis: where it lies in the area and
/// which shares of the raster it shows.
struct Band {
  // The defaults describe an empty band, which PaintSliced skips because its ends are equal.
  float from = 0;
  float to = 0;
  float firstShare = 0;
  float lastShare = 0;
};

/// `picture` and `area` are the four lines that bound the bands; the raster covers only the part
/// of the picture from `low` to `high`.
std::array<Band, 3> Bands(std::array<float, 4> picture, std::array<float, 4> area, float low,
                          float high) {
  std::array<Band, 3> bands;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const float first = std::max(picture[i], low);
    const float last = std::min(picture[i + 1], high);
    // The raster does not reach this band, so it stays empty.
    if (first > last) continue;
    // A band that has no width in the picture stretches its one line of pixels.
    const float length = picture[i + 1] - picture[i];
    // Shows only the covered part of the band. If a band runs from 0 to 10 and the raster starts
    // at 5, drawing starts halfway into the band's area.
    const float from = length > 0 ? (first - picture[i]) / length : 0;
    const float to = length > 0 ? (last - picture[i]) / length : 1;
    bands[i] = {std::lerp(area[i], area[i + 1], from), std::lerp(area[i], area[i + 1], to),
                (first - low) / (high - low), (last - low) / (high - low)};
  }
  return bands;
}

// Shares count from the bottom but v grows downward, so the extent is negative in y and the last
// share gives the top. With v from 0.2 to 0.6, the lowest quarter is 0.5 to 0.6.
AtlasRegion PartOf(AtlasRegion region, const Band& column, const Band& row) {
  const Vec2 bottomLeft{region.uvTopLeft.x, region.uvBottomRight.y};
  const Vec2 extent = Vec2{region.uvBottomRight.x, region.uvTopLeft.y} - bottomLeft;
  region.uvTopLeft = bottomLeft + extent * Vec2{column.firstShare, row.lastShare};
  region.uvBottomRight = bottomLeft + extent * Vec2{column.lastShare, row.firstShare};
  return region;
}

/// Borders shrink alike in both directions, so that round corners stay round.
float BorderScale(const Margins& slice, Vec2 room) {
  const Vec2 borders{slice.left + slice.right, slice.top + slice.bottom};
  // Borders of 40 in a room of 20 give 0.5. The scale does not exceed 1, so borders are not
  // enlarged in a bigger area.
  return std::min(room.x < borders.x ? room.x / borders.x : 1,
                  room.y < borders.y ? room.y / borders.y : 1);
}

}  // namespace

Painter::Painter(DrawList& list) : _list(list), _atlas(Atlas::Shared()) {
  const Camera& camera = Camera::Main();
  const float scale = camera.PixelsPerUnit();
  // The negative y axis turns the world's upward y into the screen's downward one.
  _worldToScreen = {{scale, 0}, {0, -scale}, camera.WorldToScreen({0, 0})};
}

void Painter::Begin(const Affine& toWorld, const BranchLook& look) {
  _toScreen = _worldToScreen * toWorld;
  _look = look;
}

float Painter::PixelsPerUnit() const { return Magnification(_toScreen); }

void Painter::Paint(Sprite sprite, const Affine& toNode, Color color) {
  if (!sprite) return;
  const SpriteAsset& asset = *sprite.Asset();
  Affine toScreen = _toScreen * toNode;
  // Moves the picture so that its pivot lands on the node's origin. A pivot of (0.5, 0.5) and a
  // size of (4, 2) put its lower left corner at (-2, -1).
  toScreen.origin = toScreen.Point(-asset.pivot * asset.size);
  PaintWhole(sprite, toScreen, color);
}

void Painter::PaintStretched(Sprite sprite, const Rect& area, Color color) {
  if (!sprite) return;
  PaintWhole(sprite, _toScreen * Affine::Compose(area.min, 0, area.Size() / sprite.Size()), color);
}

void Painter::PaintWhole(Sprite sprite, const Affine& pictureToScreen, Color color) {
  if (!IsVisible(color) || !std::isnormal(pictureToScreen.Determinant())) return;
  // The raster is picked by the size on the screen, and its bounds say which part of the picture
  // it covers.
  const SpriteRaster& raster = sprite.Asset()->RasterFor(Magnification(pictureToScreen));
  if (!raster.IsEmpty()) AddQuad(raster.region, pictureToScreen, raster.bounds, color);
}

void Painter::PaintSliced(Sprite sprite, const Rect& area, Color color) {
  if (!sprite || !IsVisible(color) || area.Size().x <= 0 || area.Size().y <= 0) return;
  const Margins slice = sprite.Slice();
  const Vec2 size = sprite.Size();
  const float scale = BorderScale(slice, area.Size());
  // Follows the scale of the borders; the middle bands stretch whatever pixels that gives.
  const SpriteRaster& raster = sprite.Asset()->RasterFor(PixelsPerUnit() * scale);
  if (raster.IsEmpty()) return;

  const auto bands = [&](int axis, float lowBorder, float highBorder) {
    const float low = area.min[axis];
    const float high = area.max[axis];
    // With a picture 100 wide, borders of 20 and an area 300 wide, the borders stay 20 and the
    // middle 60 stretch to 260.
    return Bands({0, lowBorder, size[axis] - highBorder, size[axis]},
                 {low, low + lowBorder * scale, high - highBorder * scale, high},
                 raster.bounds.min[axis], raster.bounds.max[axis]);
  };
  const auto columns = bands(0, slice.left, slice.right);
  for (const Band& row : bands(1, slice.bottom, slice.top)) {
    for (const Band& column : columns) {
      if (column.from >= column.to || row.from >= row.to) continue;
      AddQuad(PartOf(raster.region, column, row), _toScreen,
              {{column.from, row.from}, {column.to, row.to}}, color);
    }
  }
}

void Painter::PaintRegion(const AtlasRegion& region, const Rect& area, Color color) {
  // A page slot can be used again for other pictures, so a region that is no longer held draws
  // nothing.
  if (IsVisible(color) && _atlas.Holds(region)) AddQuad(region, _toScreen, area, color);
}

void Painter::Fill(const Rect& area, Color color) {
  if (IsVisible(color)) AddQuad(_atlas.White(), _toScreen, area, color);
}

// Maps the line's direction and takes its perpendicular, because a mapped normal would no longer
// be square to the line under uneven scaling. The determinant's sign turns it back inward when the
// map mirrors, as the screen's y axis does. Begin must come first, since the current map is used.
Painter::Cut::Cut(Painter& painter, Vec2 point, Vec2 inward) : _painter(painter) {
  const Affine& toScreen = painter._toScreen;
  const Vec2 along = toScreen.Direction({inward.y, -inward.x});
  const Vec2 normal = Vec2{-along.y, along.x} * std::copysign(1.f, toScreen.Determinant());
  painter._cuts.at(painter._cutCount) = {normal, glm::dot(toScreen.Point(point), normal)};
  ++painter._cutCount;
}

void Painter::AddQuad(const AtlasRegion& region, const Affine& toScreen, const Rect& area,
                      Color color) {
  // Counts the page as shown in this frame, which keeps a large one out of the next idle drop.
  _atlas.MarkDrawn(region.page);
  const Pixel pixel = ToPixel(color * _look.tint);
  const Vec2 uvMin = region.uvTopLeft;
  const Vec2 uvMax = region.uvBottomRight;
  const std::array<Vertex, 4> quad{{
      {toScreen.Point({area.min.x, area.max.y}), pixel, uvMin},
      {toScreen.Point(area.max), pixel, {uvMax.x, uvMin.y}},
      {toScreen.Point({area.max.x, area.min.y}), pixel, uvMax},
      {toScreen.Point(area.min), pixel, {uvMin.x, uvMax.y}},
  }};

  Rect box{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad) {
    box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
  }
  const Rect& clip = _look.clip;
  // Most of the clipping work is spared when nothing cuts the quad and its bounding box fits the
  // clip. A box wholly outside adds nothing.
  if (_cutCount == 0 && clip.Contains(box.min) && clip.Contains(box.max)) {
    _list.Add(region.page, quad);
  } else if (box.max.x > clip.min.x && box.min.x < clip.max.x && box.max.y > clip.min.y &&
             box.min.y < clip.max.y) {
    AddClipped(region.page, quad);
  }
}

// Clipping here rather than on the graphics card lets clipped and unclipped things share a batch.
void Painter::AddClipped(int page, std::span<const Vertex> quad) {
  Polygon polygon(quad);
  for (const HalfPlane& cut : std::span(_cuts).first(_cutCount)) {
    polygon.KeepSide(cut.normal, cut.offset);
  }
  polygon.KeepSide({1, 0}, _look.clip.min.x);
  polygon.KeepSide({0, 1}, _look.clip.min.y);
  // An upper limit is written as a lower one with both signs turned: x <= max becomes -x >= -max.
  polygon.KeepSide({-1, 0}, -_look.clip.max.x);
  polygon.KeepSide({0, -1}, -_look.clip.max.y);
  // The box test in AddQuad is coarse, so a rotated quad may still lose all its corners here.
  if (polygon.Corners().size() >= 3) _list.Add(page, polygon.Corners());
}
