/// Angles, aiming and lines in the plane. Angles are degrees, counter-clockwise from the x axis.
#pragma once

#include <optional>

#include "engine/core/geometry.h"

class Node;

namespace TransformUtils {

/// Turns the node's x axis along the direction.
void LookAtDirection(Node& node, Vec2 direction);

}  // namespace TransformUtils

namespace GameExtension {

/// The same angle from 0 up to, but not including, 360.
float Clamp0360(float degrees);
/// Turns the node toward the target the short way, by the share `speed` times the frame's time.
void RotateTarget(Node& node, const Node& target, float speed);

}  // namespace GameExtension

namespace GameUtils {

/// The turn about the upright axis that looks from `b` to `a`: 90 to the right, -90 to the left.
float ToRotationY(Vec2 a, Vec2 b);
/// The turn in the plane that looks from `b` to `a`.
float ToRotationZ(Vec2 a, Vec2 b);

/// The launch speed of a throw that takes `seconds` and rises to `height`.
float GetStartVo(Vec2 start, Vec2 end, float gravity, float height, float seconds);
/// Where the endless lines through the two pairs of points cross; nothing when they are parallel.
std::optional<Vec2> GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

}  // namespace GameUtils
