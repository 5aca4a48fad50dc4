/*
 * Works out angles with atan2 and line crossings with the cross product, and turns nodes by angles
 * in degrees.
 */
#include "framework/extensions/geometry_utils.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace {

constexpr float FULL_TURN = 360;

float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) / RADIANS_PER_DEGREE; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void TransformUtils::LookAtDirection(Node& node, Vec2 direction) {
  node.SetRotation(AngleOf(direction));
}

float GameExtension::Clamp0360(float degrees) {
  // This leaves a value above -360 and up to 0, and a negative one then gets a turn back: 370
  // becomes -350, then 10, while 360 gives 0 directly.
  const float reduced = degrees - FULL_TURN * std::ceil(degrees / FULL_TURN);
  return reduced < 0 ? reduced + FULL_TURN : reduced;
}

void GameExtension::RotateTarget(Node& node, const Node& target, float speed) {
  const float wanted = AngleOf(target.Position() - node.Position());
  // The remainder lies between -180 and 180, so from 350 to 10 the turn is 20 and not -340.
  const float turn = std::remainder(wanted - node.Rotation(), FULL_TURN);
  // The share is held to 1 so that a long frame cannot swing past the target.
  node.SetRotation(node.Rotation() + turn * Clamp01(Time::Delta() * speed));
}

float GameUtils::ToRotationY(Vec2 a, Vec2 b) { return glm::sign(a.x - b.x) * FULL_TURN / 4; }

float GameUtils::ToRotationZ(Vec2 a, Vec2 b) { return AngleOf(a - b); }

float GameUtils::GetStartVo(Vec2 start, Vec2 end, float gravity, float height, float seconds) {
  const float riseTime = seconds / 2;
  const float across = glm::distance(start, end) / seconds;
  // Solves height = v * t - gravity / 2 * t * t for v. With gravity 10, height 5, 2 seconds and a
  // distance of 48, this is 10, the speed across is 24 and the result 26.
  const float upward = (gravity / 2 * riseTime * riseTime + height) / riseTime;
  return std::hypot(across, upward);
}

std::optional<Vec2> GameUtils::GetIntersectionPointCoordinates(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
  const float denominator = Cross(b2 - b1, a2 - a1);
  if (denominator == 0) return std::nullopt;
  return b1 + (b2 - b1) * (Cross(a1 - b1, a2 - a1) / denominator);
}
