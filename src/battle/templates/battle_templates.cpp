/*
 * Reads the records of units, projectiles and crystals, checks each one, and registers a template
 * that builds a node from it. RegisterBattleTemplates keeps an order that the checks depend on:
 * rigs are checked before units look inside them, effects are registered before projectiles name
 * them, and projectiles before units name them. A requirement that fails throws, so later lines
 * may rely on what earlier ones asked for.
 */
#include "battle/templates/battle_templates.h"

#include <algorithm>
#include <map>

#include "battle/templates/template_specs.h"
#include "battle/units/battle_names.h"
#include "battle/visuals/effects.h"
#include "engine/animation/rig_definition.h"
#include "framework/catalogues/catalogue.h"
#include "framework/catalogues/content_codecs.h"
#include "platform/json/json_record.h"

namespace {

constexpr std::string_view NOT_POSITIVE = "expected a number above 0";

void CheckAnimation(const CatalogueFile& place, const RigDefinition& rig, const std::string& name) {
  place.Require(rig.FindAnimation(name), "rig", "has no animation " + name);
}

void CheckBlow(const CatalogueFile& place, const RigDefinition& rig, const std::string& name) {
  CheckAnimation(place, rig, name);
  // CheckAnimation has thrown if the animation is missing, so the pointer can be followed here.
  const auto& events = rig.FindAnimation(name)->events;
  place.Require(std::ranges::count(events, EventNames::ATTACK_EVENT, &RigEvent::name) > 0, "rig",
                "has no Attack event in " + name);
}

void CheckRig(const CatalogueFile& place, const UnitSpec& unit) {
  using namespace RigNames;
  // Asked before Load, so that a misspelt rig is reported under this unit's own field.
  place.Require(Assets::Exists("rigs/" + unit.rig + ".json"), "rig", "no such rig");
  const RigDefinition& rig = RigDefinition::Load(unit.rig);

  for (const char* name : {IDLE, WALK, STUN}) CheckAnimation(place, rig, name);
  CheckBlow(place, rig, ATTACK);
  // A boss swings with two animations, and each needs its own Attack event. A golem's extra ones
  // below are no blows, so they just have to exist.
  if (unit.kind == UnitKind::Boss) CheckBlow(place, rig, SPECIAL);
  if (unit.kind == UnitKind::Golem) {
    for (const char* name : {APPEAR, ROAR}) CheckAnimation(place, rig, name);
  }

  const auto checkPoint = [&](const std::string& name) {
    place.Require(rig.points.contains(name), "rig", "has no point " + name);
  };
  checkPoint(AIM);
  checkPoint(TOP);
  if (unit.attack == AttackKind::Ranged) checkPoint(SHOOT);

  // Both sides' skins are required of each unit, even of a boss, which AddFigure dresses in the
  // enemy's.
  for (const std::string_view skin : {SkinNames::SKIN_PLAYER, SkinNames::SKIN_ENEMY}) {
    place.Require(std::ranges::count(rig.skins, skin, &RigDefinition::Skin::name) > 0, "rig",
                  fmt::format("has no skin {}", skin));
  }
}

void CheckSound(const CatalogueFile& place, std::string_view field, const std::string& name) {
  place.Require(name.empty() || Assets::Exists("sounds/" + name + ".ogg"), field, "no such sound");
}

// Works in both directions: a shot that is fired must be registered already, and one that is not
// fired must be left empty. A melee soldier that names a projectile is therefore refused, not
// silently accepted.
void CheckShot(const CatalogueFile& place, std::string_view field, const std::string& name,
               bool isFired) {
  if (isFired) {
    place.Require(bool(Assets::FindTemplate(ProjectileAddress(name))), field, "no such projectile");
  } else {
    place.Require(name.empty(), field, "this unit never fires it");
  }
}

void Check(const CatalogueFile& place, const UnitSpec& unit) {
  const bool isRanged = unit.attack == AttackKind::Ranged;
  CheckRig(place, unit);
  place.Require(unit.bodyRadius > 0, "bodyRadius", NOT_POSITIVE);
  CheckSound(place, "attackSound", unit.attackSound);
  CheckSound(place, "specialSound", unit.specialSound);
  CheckShot(place, "projectile", unit.projectile, isRanged);
  CheckShot(place, "specialProjectile", unit.specialProjectile,
            isRanged && unit.kind == UnitKind::Boss);
}

void Check(const CatalogueFile& place, const ProjectileSpec& shot) {
  place.Require(bool(shot.sprite), "sprite", "expected a picture");
  place.Require(shot.moveSpeed > 0, "moveSpeed", NOT_POSITIVE);
  place.Require(shot.lifeTime > 0, "lifeTime", NOT_POSITIVE);
  place.Require(shot.radiusCollided > 0, "radiusCollided", NOT_POSITIVE);
  place.Require(shot.hitFx.empty() || Effects::Find(shot.hitFx), "hitFx", "no such effect");
}

void Check(const CatalogueFile& place, const CrystalSpec& crystal) {
  place.Require(Sprite::Exists(crystal.art + "#back") && Sprite::Exists(crystal.art + "#front"),
                "art", "expected a picture with the groups back and front");
}

// The type of the record picks the matching Check overload, which runs before the template is
// added.
template <class Spec>
void Register(const CatalogueFile& place, const std::string& prefix,
              const std::map<std::string, Spec>& specs, void (*build)(Node&, const Spec&)) {
  for (const auto& [name, spec] : specs) {
    Check(place.In(name), spec);
    // The recipe keeps its own copy of the record, because the map belongs to the caller and is
    // gone by the time a node is built.
    const auto recipe = [build, spec = spec](Node& root) { build(root, spec); };
    Assets::AddTemplate(prefix + name, Template::World(name, recipe));
  }
}

template <class Spec>
void RegisterFile(const std::string& kind, void (*build)(Node&, const Spec&)) {
  const CatalogueFile file("templates/" + kind + ".json");
  std::map<std::string, Spec> specs;
  file.Read(specs);
  Register(file, kind + "/", specs, build);
}

void RegisterUnits() {
  const CatalogueFile file("templates/units.json");
  UnitFile roster;
  file.Read(roster);
  file.Require(!roster.stats.stats.empty(), "stats", "expected the default stats");
  for (auto& [id, unit] : roster.units) {
    // Has to happen before Register, which copies the record into the recipe; BuildUnit later
    // follows `stats` without asking whether it is set.
    if (!unit.stats) unit.stats = roster.stats;
  }
  Register(file.In("units"), "units/", roster.units, BuildUnit);
}

}  // namespace

void RegisterBattleTemplates() {
  RigDefinition::CheckAll();
  Effects::Register();
  RegisterFile("projectiles", BuildProjectile);
  RegisterFile("crystals", BuildCrystal);
  RegisterUnits();
}
