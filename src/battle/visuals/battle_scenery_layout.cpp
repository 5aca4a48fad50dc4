#include "battle/crystals/crystal_controller.h"
#include "battle/units/battle_names.h"
#include "battle/units/battle_utils.h"
#include "battle/visuals/battle_background_controller.h"
#include "battle/visuals/battle_scenery.h"
#include "battle/visuals/effects.h"
#include "battle/visuals/sort_orders.h"
#include "battle/visuals/vfx_controller.h"
#include "engine/physics/physics.h"

namespace {

/// As far out as a whole stronghold still shows on a 9:16 screen.
constexpr float CRYSTAL_X = 3.02f;
/// A foot soldier's middle just reaches the lane's border.
constexpr float WALL_Y = BattleUtils::BORDER_Y + 0.3f;
/// Thick, so that a unit that is spawned inside one is pushed back into the lane.
constexpr Vec2 WALL_SIZE{60, 20};

void LetPass(std::string_view layer, std::initializer_list<std::string_view> others) {
  for (const std::string_view other : others) {
    Physics::SetCollision(Physics::Layer(layer), Physics::Layer(other), false);
  }
}

// Nobody jams behind their own shooters or crystal. The golem is too broad to get within a
// soldier's range of anything that it would bump into, so only the walls hold it.
void SetCollisionRules() {
  using namespace LayerNames;
  LetPass(PLAYER_MELEE, {PLAYER_SNIPER, PLAYER_CRYSTAL});
  LetPass(PLAYER_SNIPER, {PLAYER_CRYSTAL});
  LetPass(ENEMY_MELEE, {ENEMY_SNIPER, ENEMY_CRYSTAL});
  LetPass(ENEMY_SNIPER, {ENEMY_CRYSTAL});
  LetPass(GOLEM, {PLAYER_MELEE, PLAYER_SNIPER, PLAYER_CRYSTAL, ENEMY_MELEE, ENEMY_SNIPER});
}

void AddBackground(Node& parent) {
  Node& node = parent.AddChild("Background");
  auto& picture = node.Add<SpriteRenderer>();
  picture.sortOrder = SortOrders::BACKGROUND;
  node.Add<BattleBackgroundController>().bg = picture;
}

void AddWalls(Node& parent) {
  for (const float side : {-1.f, 1.f}) {
    parent.AddChild("Wall", {0, side * (WALL_Y + WALL_SIZE.y / 2)}).Add<BoxCollider>(WALL_SIZE);
  }
}

void AddCrystalController(Node& parent) {
  Node& node = parent.AddChild("CrystalController");
  auto& crystals = node.Add<CrystalController>();
  crystals.spawnPointPlayerCrystal = node.AddChild("PlayerAnchor", {-CRYSTAL_X, 0});
  crystals.spawnPointEnemyCrystal = node.AddChild("EnemyAnchor", {CRYSTAL_X, 0});
  crystals.newAgeVfx = Effects::AddNewAgeGlory(*crystals.spawnPointEnemyCrystal);
}

void AddVfxController(Node& parent) {
  auto& effects = parent.AddChild("VfxController").Add<VfxController>();
  effects.airDropBuffFx = Effects::Find("buff");
  effects.magicStunFx = Effects::Find("magic_stun");
  effects.slowdownFx = Effects::Find("frost");
  effects.onPushBackWhenSpawnBoss = Effects::Find("push_back");
}

}  // namespace

void AddBattleScenery(Node& parent) {
  SetCollisionRules();
  auto scenery = std::make_unique<Node>("BattleScenery");
  AddBackground(*scenery);
  AddWalls(*scenery);
  AddCrystalController(*scenery);
  AddVfxController(*scenery);
  parent.Attach(std::move(scenery));
}
