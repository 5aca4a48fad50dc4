/// Plane geometry: vectors, rectangles and the affine maps of the scene tree. The y axis points
/// up, and angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

using Vec2 = glm::vec2;

inline constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  /// True when the two share more than an edge.
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

/// Distances inward from the four sides of a rectangle.
struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// Maps the points of one coordinate space into another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then rotates, then moves.
  static Affine Compose(Vec2 position, float rotation, Vec2 scale);

  Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A map of scale zero has no inverse; everything then maps to the origin.
  Affine Inverse() const;

  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// The direction of `vector` with length 1, or zero when it is too short to have one.
Vec2 Normalized(Vec2 vector);

/// Steps from `from` toward `to` by at most `step`, never past it.
float MoveTowards(float from, float to, float step);
