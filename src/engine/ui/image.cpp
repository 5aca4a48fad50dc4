/*
 * Paints a sprite or a plain colour into the node's rectangle and tells whether a tap lands on it.
 * `Draw` settles the area and gives the material a callback, which cuts away the share that is not
 * shown and then paints the picture. Drawing and hit testing share `PictureRect`, so taps are
 * tested against the picture where it is seen. A cut lasts as long as its `Painter::Cut` object,
 * which must therefore be alive while the picture is painted.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/drawing/painter.h"

namespace {

/// Where a point of a sliced image lies in its picture, along one axis and from the low edge.
float Unslice(float point, float length, float pictureLength, float lowBorder, float highBorder) {
  if (point <= lowBorder) return point;
  if (length - point <= highBorder) return pictureLength - (length - point);
  // Past both returns the middle is longer than zero, so the division holds. For a 100 unit
  // picture with borders of 20 drawn 200 long, point 190 gives 90, and point 100 gives a share of
  // 0.5 and so 50.
  const float share = (point - lowBorder) / (length - lowBorder - highBorder);
  return std::lerp(lowBorder, pictureLength - highBorder, share);
}

}  // namespace

void Image::SetNativeSize() {
  if (_sprite) GetRect().SetSize(_sprite.Size());
}

bool Image::IsSliced() const {
  // Callers rule out an empty sprite before they ask.
  const Margins slice = _sprite.Slice();
  return slice.left + slice.top + slice.right + slice.bottom > 0;
}

Rect Image::PictureRect() const {
  const Rect rect = GetRect().LocalRect();
  if (!_sprite || IsSliced() || fit == ImageFit::Stretch) return rect;
  const Vec2 scales = rect.Size() / _sprite.Size();
  // A 100 by 50 sprite in a 200 by 200 rectangle has scales 2 and 4: Contain draws it 200 by 100,
  // Cover 400 by 200.
  const float scale =
      fit == ImageFit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
  const Vec2 reach = _sprite.Size() * scale / 2.f;
  return {rect.Center() - reach, rect.Center() + reach};
}

void Image::Draw(Painter& painter) {
  const Rect rect = GetRect().LocalRect();
  if (_fillAmount <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  // A covering picture overflows, so its fill is measured over the rectangle that stays visible.
  const Rect area = fit == ImageFit::Cover ? rect : PictureRect();
  material.Apply(painter, area, GetColor(),
                 [&](Color color) { PaintFilled(painter, area, color); });
}

void Image::PaintFilled(Painter& painter, const Rect& area, Color color) const {
  const auto paintSide = [&](Vec2 point, Vec2 inward) {
    // This cut ends with the call, while `half` below stays in force and combines with it.
    const Painter::Cut cut(painter, point, inward);
    PaintPicture(painter, color);
  };
  if (_fillAmount >= 1) return PaintPicture(painter, color);
  const Vec2 edge = area.min + area.Size() * _fillAmount;
  if (fillMethod == FillMethod::Horizontal) return paintSide(edge, {-1, 0});
  if (fillMethod == FillMethod::Vertical) return paintSide(edge, {0, -1});

  // Cuts leave only convex shapes, so a sector of more than half a turn is painted in two.
  const bool isPastHalf = _fillAmount > 0.5f;
  if (isPastHalf) paintSide(area.Center(), {1, 0});
  const Painter::Cut half(painter, area.Center(), {isPastHalf ? -1 : 1, 0});
  const float angle = _fillAmount * 360 * RADIANS_PER_DEGREE;
  // At 0.25 the kept side is up, which leaves the upper right quarter. At 0.75 it is down, which
  // adds the lower left quarter to the right half already painted.
  paintSide(area.Center(), {-std::cos(angle), std::sin(angle)});
}

void Image::PaintPicture(Painter& painter, Color color) const {
  const Rect rect = GetRect().LocalRect();
  if (!_sprite) return painter.Fill(rect, color);
  if (IsSliced()) return painter.PaintSliced(_sprite, rect, color);
  if (fit != ImageFit::Cover) return painter.PaintStretched(_sprite, PictureRect(), color);

  const Painter::Cut left(painter, rect.min, {1, 0});
  const Painter::Cut bottom(painter, rect.min, {0, 1});
  const Painter::Cut right(painter, rect.max, {-1, 0});
  const Painter::Cut top(painter, rect.max, {0, -1});
  painter.PaintStretched(_sprite, PictureRect(), color);
}

bool Image::IsHit(Vec2 localPoint) const {
  if (!Graphic::IsHit(localPoint)) return false;
  if (alphaHitThreshold <= 0 || !_sprite) return true;

  const Rect area = PictureRect();
  const Vec2 point = localPoint - area.min;
  if (!IsSliced()) return _sprite.AlphaAt(point / area.Size()) >= alphaHitThreshold;

  const Margins slice = _sprite.Slice();
  const Vec2 size = _sprite.Size();
  // The y axis points up, so the bottom border is the low one.
  const Vec2 inPicture{Unslice(point.x, area.Size().x, size.x, slice.left, slice.right),
                       Unslice(point.y, area.Size().y, size.y, slice.bottom, slice.top)};
  return _sprite.AlphaAt(inPicture / size) >= alphaHitThreshold;
}

Image& AddImage(Node& parent, std::string name, const Placement& placement,
                std::string_view sprite) {
  const Sprite picture = sprite.empty() ? Sprite() : Sprite(sprite);
  return parent.AddRect(std::move(name), placement).Add<Image>(picture);
}
