/// What a unit can aim at and damage: other units, and the crystals.
#pragma once

#include <boost/describe/enum.hpp>

#include "framework/numbers/kr_number.h"

class Node;

enum class TeamId { Player, Enemy };
BOOST_DESCRIBE_ENUM(TeamId, Player, Enemy)

/// The way along the x axis in which a team advances.
constexpr float ForwardOf(TeamId team) { return team == TeamId::Player ? 1 : -1; }

class ITargetAble {
 public:
  virtual ~ITargetAble() = default;

  /// Where units walk to, and what their range is measured to.
  virtual Node& MyTransform() const = 0;
  /// Where projectiles fly to.
  virtual Node& PosByBullets() const = 0;
  virtual TeamId Team() const = 0;
  virtual void SetTeam(TeamId team) = 0;
  virtual void TakenDamage(KRNumber damage) = 0;
  virtual bool IsDie() const = 0;
  virtual void Die() = 0;
  /// Puts it on its physics layer.
  virtual void SetLayerNames() = 0;
  /// 1 at full health.
  virtual float HealthPercent() const = 0;
};
