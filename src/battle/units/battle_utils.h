/// The damage rules and the distances of the lane. There is no armour and no luck in a blow.
#pragma once

#include <array>
#include <cmath>
#include <span>

#include "battle/units/target_able.h"
#include "engine/scene/node.h"

class BaseCharacter;

/// All that a blow needs of the unit that deals it, so that a shot can outlive its shooter.
struct Attacker {
  TeamId team = TeamId::Player;
  KRNumber damage;
};

namespace BattleUtils {

/// Bounds the target searches: a squared distance while walking, an x distance while attacking.
inline constexpr float MIN_DISTANCE_TO_TARGET = 100;
inline constexpr float BORDER_Y = 1.7f;
/// The spacing of a wave's formation.
inline constexpr float SPACE_OFFSET_X = 0.55f;
inline constexpr float SPACE_OFFSET_Y = 0.4f;
/// Straight ahead, and toward (5, 1) and (5, -1).
inline const std::array<Vec2, 3> RandomMoveDirection{Vec2{1, 0}, Vec2{0.9805807f, 0.19611615f},
                                                     Vec2{0.9805807f, -0.19611615f}};

/// Does nothing to a target that is absent, dead, off the field or on the attacker's team.
void MakeDamage(const Attacker& from, ITargetAble* to, float damagePercent);
void MakeDamage(const BaseCharacter* from, ITargetAble* to, float damagePercent);

/// The listed targets take `damagePercentAoe`; `main` comes last and takes `damagePercent`.
void MakeAoeDamage(const Attacker& from, std::span<ITargetAble* const> targets, ITargetAble* main,
                   float damagePercent, float damagePercentAoe);
void MakeAoeDamage(const BaseCharacter* from, std::span<ITargetAble* const> targets,
                   ITargetAble* main, float damagePercent, float damagePercentAoe);

inline float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }
inline float DistanceInX(Vec2 a, Vec2 b) { return std::abs(a.x - b.x); }

/// Squared.
inline float GetDistance(const Node& a, const Node& b) {
  return SquaredDistance(a.Position(), b.Position());
}
/// Ranges count along the lane only.
inline float GetDistanceAttack(const Node& a, const Node& b) {
  return DistanceInX(a.Position(), b.Position());
}

}  // namespace BattleUtils
