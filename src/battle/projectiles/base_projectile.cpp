/*
 * Flies a shot to its target or to a fixed point and deals damage when it arrives. `Init` has to
 * come first in the chain of calls, because it clears the target and refills the lifetime; the
 * setters follow, and `Launch` starts the flight. On each frame `Fly` refreshes the aim point,
 * asks `NextPosition` for the next step, turns, moves and tests for a hit. A hit and a spent
 * lifetime both return the node to the pool, but only a hit deals damage.
 */
#include "battle/projectiles/base_projectile.h"

#include "battle/control/battle_controller.h"
#include "battle/speed/time_controller.h"
#include "battle/units/base_character.h"
#include "battle/visuals/vfx_controller.h"
#include "engine/core/time.h"
#include "framework/extensions/geometry_utils.h"
#include "framework/pool/kr_pool.h"

namespace {

/// Within this of the goal in x, and beyond `LEVEL_GAP` in y, it flies straight up or down.
constexpr float PLUMB_GAP = 0.0001f;
constexpr float LEVEL_GAP = 0.02f;
/// This close to the goal in x, the arc starts from the present height, and so closes in.
constexpr float FINAL_APPROACH = 0.1f;
// How far the shadow lies below the two ends of a flight; `MoveShadow` blends from one to the
// other.
constexpr float SHADOW_DROP_AT_START = 0.2f;
constexpr float SHADOW_DROP_AT_END = 0.4f;

}  // namespace

BaseProjectile& BaseProjectile::Init(BaseCharacter& shooter) {
  _myCharacter = &shooter;
  _attacker = shooter.AsAttacker();
  _targetCharacter = {};
  _isHasTarget = false;
  _lifeTimeCount = data.lifeTime;
  return *this;
}

// Takes the aim point at once, so that the shot knows where to go even if the target dies before
// the launch. `_isHasTarget` stays true after that death, while `_targetCharacter` becomes empty.
BaseProjectile& BaseProjectile::SetTargetCharacter(ITargetAble* target) {
  if (!target) return *this;
  _targetCharacter = target;
  _isHasTarget = true;
  FollowTarget();
  return *this;
}

BaseProjectile& BaseProjectile::SetInitPosition(Vec2 position) {
  GetNode().SetPosition(position);
  return *this;
}

BaseProjectile& BaseProjectile::SetDestination(Vec2 position) {
  _destination = position;
  return *this;
}

BaseProjectile& BaseProjectile::SetHeightOffset(float offset) {
  _heightOffset = offset;
  return *this;
}

void BaseProjectile::Launch() {
  // A second launch would otherwise leave two flights moving the same node.
  _moveCt.Stop();
  _moveCt = StartRoutine(Fly());
}

Routine BaseProjectile::Fly() {
  // A shot without a target gets its aim point only here; without this call `span` would be
  // measured to an old point.
  FollowTarget();
  const Vec2 start = GetNode().LocalPosition();
  const float span = BattleUtils::DistanceInX(_aimPoint, start);
  while (_lifeTimeCount > 0) {
    FollowTarget();
    const Vec2 next = NextPosition(data.isFollowTarget ? _aimPoint : _destination, start, span);
    // Turns before it moves: afterwards the difference between `next` and the position would be
    // zero and give no direction.
    TransformUtils::LookAtDirection(GetNode(), next - GetNode().LocalPosition());
    GetNode().SetLocalPosition(next);
    // The hit is tested against the aim point even when the shot heads for `_destination`.
    if (IsCollision(_aimPoint)) {
      VfxController::SpawnFx(data.hitFx, GetNode().Position());
      OnCollisionCharacter();
      co_return;
    }
    co_await NextFrame();
    _lifeTimeCount -= Time::Delta();
  }
  OnStopByEndLifeTime();
}

// Without a target the aim is the destination, and with a living one it is that target's bullet
// point. Once the target is gone neither line applies, and the last aim point stays.
void BaseProjectile::FollowTarget() {
  if (!_isHasTarget) _aimPoint = _destination;
  if (_targetCharacter) _aimPoint = _targetCharacter->PosByBullets().Position();
}

// Moves x at a steady speed and derives y from it: a straight line plus a parabola that is 0 at
// both ends. From (0, 0) to (4, 0), x = 1 gives a bulge of -3 * 1 / -4 = 0.75, and x = 2 gives 1,
// the full height.
Vec2 BaseProjectile::NextPosition(Vec2 goal, Vec2 start, float span) const {
  const Vec2 position = GetNode().LocalPosition();
  const float step = Time::Delta() * data.moveSpeed;
  const float x = MoveTowards(position.x, goal.x, step);
  // With x at the goal the arc has nothing left to advance along, so y has to move by itself.
  if (std::abs(position.x - goal.x) < PLUMB_GAP && std::abs(position.y - goal.y) > LEVEL_GAP) {
    return {x, MoveTowards(position.y, goal.y, step * TimeController::GameSpeed())};
  }
  // Keeps the divisions below from dividing by zero.
  if (span == 0) return {x, goal.y};

  const float base = std::abs(x - goal.x) < FINAL_APPROACH ? position.y : start.y;
  const float line = base + (goal.y - base) * Clamp01(std::abs(x - start.x) / span);
  // `span` is fixed at launch. With a span of 1 and a goal that has moved from 1 to 4, x = 2 would
  // give 16; the cap below holds it at 1.
  const float bulge = (x - goal.x) * (x - start.x) / (-0.25f * span * span);  // 1 halfway
  // A shot from point-blank range at a target that then leaves would otherwise soar out of sight.
  return {x, line + std::min(bulge, 1.f) * (data.heightFactor + _heightOffset)};
}

bool BaseProjectile::IsCollision(Vec2 point) const {
  // Both sides are squares: a `radiusCollided` of 0.1 means a hit within about 0.32 units.
  return BattleUtils::SquaredDistance(GetNode().Position(), point) < data.radiusCollided;
}

void BaseProjectile::OnCollisionCharacter() {
  StopAllRoutines();
  // Has to precede the despawn, as it still reads the shot's target and aim point.
  DealDamage();
  KRPool::DeSpawn(GetNode());
}

void BaseProjectile::DealDamage() {
  // A living shooter is read again, so the damage reflects its state at impact; otherwise the copy
  // from `Init` or a later read serves.
  if (_myCharacter) _attacker = _myCharacter->AsAttacker();
  ITargetAble* target = _targetCharacter.Get();
  if (data.aoe) {
    BattleUtils::MakeAoeDamage(_attacker, GetAoeTargetBullet(), target, 1, percentAoeDame);
  } else {
    BattleUtils::MakeDamage(_attacker, target, 1);
  }
}

void BaseProjectile::OnStopByEndLifeTime() {
  StopAllRoutines();
  KRPool::DeSpawn(GetNode());
}

std::vector<ITargetAble*> BaseProjectile::GetAoeTargetBullet() const {
  std::vector<ITargetAble*> targets;
  for (const Ref<BaseCharacter>& unit : BattleController::Characters()) {
    // Measured from the aim point, not from the shot, which may still be a little short of it.
    const float distance = glm::distance(unit->GetNode().Position(), _aimPoint);
    if (unit->Team() != _attacker.team && distance < aoeLimit) targets.push_back(unit.Get());
  }
  if (targets.empty() && _targetCharacter) targets.push_back(_targetCharacter.Get());
  return targets;
}

void BaseProjectile::MoveShadow(Vec2 movePosition, Vec2 start, Vec2 end) {
  if (!shadowTrs) return;
  // Equal x values would divide by zero; they count as the end of the flight. Halfway between two
  // ends at height 1, the shadow lies at 0.7, between 0.8 and 0.6.
  const float share = start.x == end.x ? 1 : (movePosition.x - start.x) / (end.x - start.x);
  const float y =
      std::lerp(start.y - SHADOW_DROP_AT_START, end.y - SHADOW_DROP_AT_END, Clamp01(share));
  shadowTrs->SetPosition({movePosition.x, y});
  shadowTrs->SetRotation(0);
}
