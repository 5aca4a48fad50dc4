/*
 * Assembles the node of a unit from a checked record. The root carries the character, its body,
 * its collider and its states, while the figure and the aim point are children of it. The order in
 * BuildUnit matters: `boss` is set before AddBody and AddFigure read it, and AddFigure creates the
 * rig whose points AddStates needs. The kind and the attack of the record decide which state
 * classes, effects and sounds go in.
 */
#include "battle/projectiles/base_projectile.h"
#include "battle/states/base_character_state_machine.h"
#include "battle/states/base_move_state.h"
#include "battle/states/boss_attack_states.h"
#include "battle/states/forced_states.h"
#include "battle/states/idle_states.h"
#include "battle/templates/template_specs.h"
#include "battle/units/battle_names.h"
#include "battle/units/golem_character.h"
#include "battle/visuals/effects.h"
#include "battle/visuals/entity_fading_on_hit.h"
#include "battle/visuals/health_bar.h"
#include "battle/visuals/sort_orders.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"

namespace {

using enum StateID;

constexpr float BAR_GAP = 0.1f;  // above the head
constexpr float BAR_WIDTH_PER_RADIUS = 2.1f;
constexpr float MASS_PER_AREA = 20;
constexpr float SIDESTEP = 0.5f;

AudioClip SoundOf(const std::string& name) { return name.empty() ? AudioClip() : AudioClip(name); }

Template ShotOf(const std::string& name) { return Assets::FindTemplate(ProjectileAddress(name)); }

// Gives a state its animation and the states that are listed as its followers.
void Wire(BaseAnimState& state, const char* animation, std::vector<StateID> followers) {
  state.animName = animation;
  state.canEnterToStates = std::move(followers);
}

template <class State>
State& AddForcedState(Node& root) {
  auto& state = root.Add<State>();
  state.isExecutedByFsm = false;
  return state;
}

template <class State>
State& AddShooting(Node& root, const Rig& rig, const UnitSpec& spec) {
  auto& state = root.Add<State>();
  // The point is read from the rig once, at building time. As a child of the root, the node
  // changes sides with the unit when BaseCharacter::Face flips the scale.
  state.shootPoint = root.AddChild("ShootPoint", rig.Point(RigNames::SHOOT));
  state.projectileTemplate = ShotOf(spec.projectile);
  return state;
}

// Returns the common base, so that AddAttack can set the special animation for both sorts of boss
// in one place.
BossAttackState& AddBossAttack(Node& root, const Rig& rig, const UnitSpec& spec) {
  if (spec.attack == AttackKind::Ranged) {
    auto& state = AddShooting<BossNormalFarAttackState>(root, rig, spec);
    state.projectileUltiTemplate = ShotOf(spec.specialProjectile);
    return state;
  }
  auto& state = root.Add<BossNormalNearAttackState>();
  state.attackSoundUlti = SoundOf(spec.specialSound);
  state.slamFx = Effects::Find("slam");
  return state;
}

BaseNormalAttackState& AddAttack(Node& root, const Rig& rig, const UnitSpec& spec) {
  if (spec.kind == UnitKind::Boss) {
    BossAttackState& state = AddBossAttack(root, rig, spec);
    state.skillAttackAnim = RigNames::SPECIAL;
    return state;
  }
  if (spec.attack == AttackKind::Ranged) return AddShooting<BaseFarAttackState>(root, rig, spec);
  return root.Add<BaseNormalAttackState>();
}

BaseIdleState& AddIdle(Node& root, const UnitSpec& spec) {
  if (spec.kind != UnitKind::Golem) return root.Add<BaseIdleState>();
  auto& state = root.Add<GolemIdleState>();
  state.startIdleAnimName = RigNames::ROAR;
  return state;
}

BaseCharacterStateMachine& AddStates(Node& root, const Rig& rig, const UnitSpec& spec) {
  const bool isSoldier = spec.kind == UnitKind::Soldier;
  auto& machine = root.Add<BaseCharacterStateMachine>();

  Wire(AddIdle(root, spec), RigNames::IDLE, {Move, Attack});
  Wire(root.Add<BaseMoveState>(), RigNames::WALK, {Idle, Attack});
  Wire(AddForcedState<BaseStunState>(root), RigNames::STUN, {Idle, Move, Attack});
  // Not wired like the others: death plays no animation here and lists no followers.
  AddForcedState<BaseDieState>(root).dieFx = Effects::Find(isSoldier ? "puff" : "big_puff");

  BaseNormalAttackState& attack = AddAttack(root, rig, spec);
  // Attack is among its own followers, unlike idle and walking, so one blow can lead straight to
  // the next.
  Wire(attack, RigNames::ATTACK, {Idle, Move, Attack});
  attack.attackSound = SoundOf(spec.attackSound);
  attack.hitFx = Effects::Find(isSoldier ? "hit" : "heavy_hit");

  if (spec.kind == UnitKind::Golem) {
    auto& appear = AddForcedState<BaseAppearState>(root);
    Wire(appear, RigNames::APPEAR, {Idle, Move, Attack});
    appear.appearFx = Effects::Find("rise");
    // Only a golem has this state, so only its machine is given one to appear in.
    machine.appearState = Appear;
  }
  // Stays below the last state added, so that the whole set is on the root and wired by then.
  machine.GetState();
  return machine;
}

void AddBody(Node& root, BaseCharacter& unit, const UnitSpec& spec) {
  unit.rb2D = root.Add<Body>();
  // Mass grows with the square of the radius, as an area does: a radius of 0.5 gives 20 * 0.25 =
  // 5, and a radius of 1 gives 20.
  unit.rb2D->mass = MASS_PER_AREA * spec.bodyRadius * spec.bodyRadius;
  unit.rb2D->sidestep = unit.boss ? 0 : SIDESTEP;
  auto& collider = root.Add<CircleCollider>(spec.bodyRadius);
  // Kept for EnterAsBoss, which switches the collider on or off by game mode.
  if (unit.boss) unit.bossCollider = collider;
}

void AddFigure(Node& root, BaseCharacter& unit, const UnitSpec& spec) {
  unit.buffNextUnitGo = Effects::AddNextUnitMarker(root);
  unit.animator = root.AddChild("Figure").Add<Rig>(spec.rig);
  // Set once here, because BaseCharacter::SetSkin passes over bosses.
  if (unit.boss) unit.animator->SetSkin(SkinNames::SKIN_ENEMY);
  unit.hitFx = root.Add<EntityFadingOnHit>();
  unit.hitFx->entityRender = unit.animator;

  const Vec2 top = unit.animator->Point(RigNames::TOP);
  unit.posByBullets = root.AddChild("AimPoint", unit.animator->Point(RigNames::AIM));
  unit.slowdownGo = Effects::AddSlowMarker(root, top.y);
  unit.stunGo = Effects::AddStunMarker(root, top);
  // The bar sits 0.1 above the top point and is as wide as the body needs: a radius of 0.5 gives
  // 1.05.
  unit.healthBar =
      AddHealthBar(root, top + Vec2{0, BAR_GAP}, spec.bodyRadius * BAR_WIDTH_PER_RADIUS);
}

}  // namespace

void BuildUnit(Node& root, const UnitSpec& spec) {
  root.Add<DrawGroup>().sortOrder = SortOrders::FIGURES;
  BaseCharacter& unit =
      spec.kind == UnitKind::Golem ? root.Add<GolemCharacter>() : root.Add<BaseCharacter>();
  unit.characterType = spec.tier;
  unit.boss = spec.kind == UnitKind::Boss;
  // RegisterUnits has filled in the default stats where a unit listed none, so the optional holds
  // a value. The cached stats are generated from this copy and so come after it.
  unit.characterStats.characterStats = spec.stats->stats;
  unit.characterStats.GenerateCachedStats();

  AddBody(root, unit, spec);
  AddFigure(root, unit, spec);
  unit.fsm = AddStates(root, *unit.animator, spec);
}
