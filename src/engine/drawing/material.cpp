/*
 * Holds the shared values of a material and draws its effects by cutting. PaintPieces works out
 * the colour, then either clips from the right or hands over to a wipe, which sets Painter::Cut
 * half-planes and calls the paint function for each piece left. Everything is done with geometry,
 * so the pieces go through the painter like any other quad.
 */
#include "engine/drawing/material.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/drawing/painter.h"

namespace {

// The values index both PROPERTY_NAMES and the floats, so the order here must match the names.
enum Property { CLIP_RIGHT, ALPHA, PROGRESS };
constexpr std::array<std::string_view, 3> PROPERTY_NAMES{"_ClipRight", "_Alpha", "_Progress"};

constexpr std::array KINDS{Material::CLIPPED, Material::WIPE_CIRCLE, Material::WIPE_DIAGONAL,
                           Material::WIPE_BLINDS};

using PaintPiece = std::function<void()>;

/// Leaves a round hole: what stays is a ring of narrow wedges.
void WipeCircle(Painter& painter, const Rect& area, float progress, const PaintPiece& paint) {
  constexpr int WEDGES = 72;
  // The modulo makes the last spoke exactly equal to the first, so that rounding leaves no seam.
  const auto spoke = [](int index) {
    const float angle = index % WEDGES * (360.f / WEDGES) * RADIANS_PER_DEGREE;
    return Vec2{std::cos(angle), std::sin(angle)};
  };
  const Vec2 center = area.Center();
  // Half the diagonal reaches the corners, so at progress 1 the hole would take in the whole area.
  const float radius = progress * glm::length(area.Size()) / 2;
  for (int wedge = 0; wedge < WEDGES; ++wedge) {
    const Vec2 first = spoke(wedge);
    const Vec2 second = spoke(wedge + 1);
    // The side cuts keep what lies between the two spokes, 5 degrees apart. The third follows the
    // chord between them and keeps what lies outside it.
    const Painter::Cut firstSide(painter, center, {-first.y, first.x});
    const Painter::Cut secondSide(painter, center, {second.y, -second.x});
    const Painter::Cut hole(painter, center + first * radius, first + second);
    paint();
  }
}

/// Uncovers from the upper left corner to the lower right one.
void WipeDiagonal(Painter& painter, const Rect& area, float progress, const PaintPiece& paint) {
  // The edge slides along the area's diagonal, and the side toward the lower right stays covered.
  // At 0.5 it runs through the centre.
  const Vec2 edge = glm::mix(Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}, progress);
  const Painter::Cut cut(painter, edge, {1, -1});
  paint();
}

// Each slat opens from its top. In an area 100 high a slat is 10, and at progress 0.3 its lower 7
// stay.
void WipeBlinds(Painter& painter, const Rect& area, float progress, const PaintPiece& paint) {
  constexpr int SLATS = 10;
  const float height = area.Size().y / SLATS;
  for (int slat = 0; slat < SLATS; ++slat) {
    const Painter::Cut bottom(painter, {0, area.min.y + height * slat}, {0, 1});
    const Painter::Cut top(painter, {0, area.min.y + height * (slat + 1 - progress)}, {0, -1});
    paint();
  }
}

void Wipe(std::string_view kind, Painter& painter, const Rect& area, float progress,
          const PaintPiece& paint) {
  if (progress >= 1) return;
  if (progress <= 0) return paint();
  if (kind == Material::WIPE_CIRCLE) return WipeCircle(painter, area, progress, paint);
  if (kind == Material::WIPE_DIAGONAL) return WipeDiagonal(painter, area, progress, paint);
  WipeBlinds(painter, area, progress, paint);
}

}  // namespace

struct Material::Values {
  std::string_view kind;
  // By default the whole width is shown, no opacity is taken away and a wipe covers everything.
  std::array<float, PROPERTY_NAMES.size()> floats{1, 0, 0};
  Color tint;
};

Material::Material(std::string_view kind) {
  const auto known = std::ranges::find(KINDS, kind);
  if (known == KINDS.end()) throw std::invalid_argument("no material is " + std::string(kind));
  // Keeps the view from KINDS, not the caller's, whose characters may not live as long as the
  // material.
  _values = std::make_shared<Values>(Values{*known});
}

int Material::PropertyId(std::string_view name) {
  const auto known = std::ranges::find(PROPERTY_NAMES, name);
  if (known == PROPERTY_NAMES.end()) {
    throw std::invalid_argument("no material has a property " + std::string(name));
  }
  return static_cast<int>(known - PROPERTY_NAMES.begin());
}

float Material::GetFloat(int property) const { return _values ? _values->floats.at(property) : 0; }

// Const because the handle stays the same; the values it points to change for every copy.
void Material::SetFloat(int property, float value) const {
  if (_values) _values->floats.at(property) = value;
}

Color Material::GetColor() const { return _values ? _values->tint : Color::White(); }

void Material::SetColor(Color tint) const {
  if (_values) _values->tint = tint;
}

// Needs values, which Apply has checked. An "_Alpha" of 0.25 turns an opacity of 0.8 into 0.6, for
// wipes too.
void Material::PaintPieces(Painter& painter, const Rect& area, Color color,
                           const std::function<void(Color)>& paint) const {
  const auto& [kind, floats, tint] = *_values;
  color = color * tint;
  color.a *= Clamp01(1 - floats[ALPHA]);
  if (kind != CLIPPED) return Wipe(kind, painter, area, floats[PROGRESS], [&] { paint(color); });

  if (floats[CLIP_RIGHT] >= 1) return paint(color);
  // Only x counts here, as the cut faces left. With a left edge at 10, a width of 200 and a share
  // of 0.25, it keeps what lies left of 60.
  const Painter::Cut cut(painter, area.min + area.Size() * floats[CLIP_RIGHT], {-1, 0});
  paint(color);
}
