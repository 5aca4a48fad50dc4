#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics/box2d_vectors.h"
#include "engine/physics/physics_world.h"

namespace {

/// How much heavier a body is while it stands: enough to hold back a whole army, while two that
/// stand in each other still part.
constexpr float STANDING_WEIGHT = 100000;
/// The same while it steps aside. At its full weight it would crush a walker against the next body,
/// and that one would shoot out like a pip.
constexpr float YIELDING_WEIGHT = 10;
/// The share of its speed at which a body goes round one that it walks straight into.
constexpr float SLOWEST_SLIDE = 0.6f;
constexpr float LEAST_MASS = 0.001f;

}  // namespace

Vec2 Body::Position() const { return _body && !WasTeleported() ? _position : GetNode().Position(); }

void Body::MovePosition(Vec2 position) { _move = position - Position(); }

void Body::OnEnable() {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.fixedRotation = true;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  PhysicsWorld& world = PerRun<PhysicsWorld>();
  _body = world._world->CreateBody(&definition);
  world._bodies.push_back(this);
  Teleport();
  ReshapeColliders();
}

void Body::OnDisable() {
  ReshapeColliders();
  PhysicsWorld& world = PerRun<PhysicsWorld>();
  std::erase(world._bodies, this);
  world._world->DestroyBody(_body);
  _body = nullptr;
  Halt();
}

void Body::ReshapeColliders() {
  for (const auto& component : GetNode().Components()) {
    if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Drop();
  }
}

void Body::FollowTeleport() {
  if (WasTeleported()) Teleport();
}

void Body::Teleport() {
  _placedAt = GetNode().LocalPosition();
  _position = _previousPosition = GetNode().Position();
  _body->SetTransform(ToBox2d(_position), 0);
}

void Body::PlaceNode(Vec2 position) {
  GetNode().SetPosition(position);
  _placedAt = GetNode().LocalPosition();
}

// Two circles on the very same spot have no direction in which to part.
void Body::StepAside() {
  _position.y += b2_linearSlop;
  _body->SetTransform(ToBox2d(_position), 0);
}

void Body::Meet(Body& other) {
  if (!_move || other._move) return;
  const Vec2 toOther = other._position - _position;
  other._roomToMake += std::copysign(glm::length(*_move) * other.sidestep, toOther.y);
  if (glm::dot(toOther, *_move) <= 0) return;
  _toBlocker = toOther;
  ++_blockers;
}

// Left alone, a body that walks straight into another would take seconds to slip off it. One that
// is wedged between two waits its turn.
Vec2 Body::Steered(Vec2 move) const {
  if (_blockers != 1) return move;
  const Vec2 along = Normalized({-_toBlocker.y, _toBlocker.x});
  const float slide = glm::dot(move, along);
  const float missing = SLOWEST_SLIDE * glm::length(move) - std::abs(slide);
  return missing > 0 ? move + along * std::copysign(missing, slide) : move;
}

// The velocity is set anew for every step, so nothing glides on.
void Body::BeginStep() {
  const float standingWeight = _roomToMake != 0 ? YIELDING_WEIGHT : STANDING_WEIGHT;
  const float weight = std::max(mass, LEAST_MASS) * (_move ? 1 : standingWeight);
  if (_body->GetMass() != weight) {
    const b2MassData massData{weight, {0, 0}, 0};
    _body->SetMassData(&massData);
  }
  const Vec2 move = _move ? Steered(*_move) : Vec2{0, _roomToMake};
  _body->SetLinearVelocity(ToBox2d(move / Time::FIXED_STEP));
  _roomToMake = 0;
  _move.reset();
  _blockers = 0;
}

void Body::EndStep() {
  _previousPosition = _position;
  _position = FromBox2d(_body->GetPosition());
  PlaceNode(_position);
}
