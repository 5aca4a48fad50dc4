/*
 * Builds the node tree of a crystal from its spec and hands each part to the Crystal component,
 * which works on them later.
 */
#include "battle/crystals/building_sprite.h"
#include "battle/crystals/crystal.h"
#include "battle/templates/template_specs.h"
#include "battle/visuals/effects.h"
#include "battle/visuals/health_bar.h"
#include "engine/physics/physics.h"

namespace {

// Units that spawn pass between these two depths.
constexpr float BACK_DEPTH = 0.3f;
constexpr float FRONT_DEPTH = -0.25f;
constexpr float BODY_RADIUS = 0.4f;
constexpr float HEIGHT = 2.3f;

// The layer hangs from the root at its own depth and is given the building node to follow, so
// moving that one node moves back and front together.
BuildingSprite& AddLayer(Node& root, Node& building, std::string sprite, float depth) {
  return root.AddChild("Layer", {0, depth}).Add<BuildingSprite>(std::move(sprite), building);
}

}  // namespace

void BuildCrystal(Node& root, const CrystalSpec& spec) {
  auto& crystal = root.Add<Crystal>();
  crystal.hitPoint = root.AddChild("HitPoint", {spec.hitX, spec.hitY});
  crystal.spawnPoint = root.AddChild("SpawnPoint", {spec.spawnX, 0});
  // One full height below the ground line, so a crystal that has sunk this far has its top at
  // ground level.
  crystal.posWhenDie = root.AddChild("PosWhenDie", {0, -HEIGHT});
  crystal.colliderGo = root.AddChild("Collider");
  crystal.colliderGo->Add<CircleCollider>(BODY_RADIUS);

  crystal.building = root.AddChild("Building");
  crystal.visualBack = AddLayer(root, *crystal.building, spec.art + "#back", BACK_DEPTH);
  crystal.visualFront = AddLayer(root, *crystal.building, spec.art + "#front", FRONT_DEPTH);
  crystal.fire = Color::Hex(0xa8948a);
  crystal.smoke = Effects::AddCollapseSmoke(root);
  crystal.healthBar = AddCrystalHealthBar(root, {0, HEIGHT});
}
