/// The records of the files in `assets/templates/`, and the layouts that build from them.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <map>
#include <optional>
#include <string>

#include "engine/drawing/sprite.h"
#include "model/ages/character_stats.h"
#include "model/player/progress_types.h"

class Node;

BOOST_DEFINE_ENUM_CLASS(UnitKind, Soldier, Boss, Golem)
BOOST_DEFINE_ENUM_CLASS(AttackKind, Melee, Ranged)

struct UnitSpec {
  std::string rig;
  TierType tier = TierType::Melee;
  UnitKind kind = UnitKind::Soldier;
  float bodyRadius = 0;
  AttackKind attack = AttackKind::Melee;
  std::string attackSound;        // optional
  std::string specialSound;       // of a melee boss; optional
  std::string projectile;         // of a ranged unit
  std::string specialProjectile;  // of a ranged boss
  std::optional<CharacterStatInfo> stats;
};
BOOST_DESCRIBE_STRUCT(UnitSpec, (),
                      (rig, tier, kind, bodyRadius, attack, attackSound, specialSound, projectile,
                       specialProjectile, stats))

struct UnitFile {
  CharacterStatInfo stats;  // for the units that list none
  std::map<std::string, UnitSpec> units;
};
BOOST_DESCRIBE_STRUCT(UnitFile, (), (stats, units))

struct ProjectileSpec {
  Sprite sprite;
  float spin = 0;  // degrees a second
  float moveSpeed = 0;
  float heightFactor = 0.1f;
  float lifeTime = 5;
  float radiusCollided = 0.04f;
  std::string hitFx;   // optional
  float aoeLimit = 0;  // above 0, it splashes
  float percentAoeDame = 0;
};
BOOST_DESCRIBE_STRUCT(ProjectileSpec, (),
                      (sprite, spin, moveSpeed, heightFactor, lifeTime, radiusCollided, hitFx,
                       aoeLimit, percentAoeDame))

/// Places are world units from the middle of the building's base.
struct CrystalSpec {
  std::string art;
  float spawnX = 0;
  float hitX = 0;
  float hitY = 0;
};
BOOST_DESCRIBE_STRUCT(CrystalSpec, (), (art, spawnX, hitX, hitY))

/// What a unit's rig has to call its animations and points.
namespace RigNames {
inline constexpr const char* IDLE = "idle";
inline constexpr const char* WALK = "walk";
inline constexpr const char* ATTACK = "attack";
inline constexpr const char* STUN = "stun";
inline constexpr const char* SPECIAL = "special";
inline constexpr const char* APPEAR = "appear";
inline constexpr const char* ROAR = "roar";
inline constexpr const char* AIM = "aim";
inline constexpr const char* TOP = "top";
inline constexpr const char* SHOOT = "shoot";
}  // namespace RigNames

inline std::string ProjectileAddress(const std::string& name) { return "projectiles/" + name; }

/// Each takes a record that has been checked.
void BuildUnit(Node& root, const UnitSpec& spec);
void BuildProjectile(Node& root, const ProjectileSpec& spec);
void BuildCrystal(Node& root, const CrystalSpec& spec);
