/*
 * Builds and inverts affine maps, and handles the degenerate cases of vectors and steps.
 */
#include "engine/core/geometry.h"

#include <cmath>

Affine Affine::Compose(Vec2 position, float rotation, Vec2 scale) {
  if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(rotation * RADIANS_PER_DEGREE);
  const float cosine = std::cos(rotation * RADIANS_PER_DEGREE);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Refuses subnormal, infinite and NaN determinants as well as zero.
  if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // Needs the inverted axes first: the old origin must map back to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Vec2 Normalized(Vec2 vector) {
  constexpr float SHORTEST = 1e-5f;
  const float length = glm::length(vector);
  return length > SHORTEST ? vector / length : Vec2{0, 0};
}

float MoveTowards(float from, float to, float step) {
  // From 2 toward 5, a step of 1 gives 3 and a step of 4 gives 5.
  return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}
