/*
 * Advances the Box2D world in fixed steps and carries the results back to the nodes. `Step` first
 * takes in teleports and changed colliders, then lets touching bodies meet, and runs the solver
 * between the `BeginStep` and `EndStep` of the bodies. `Interpolate` later places the nodes
 * between the last two positions. A change to the layer table reaches existing fixtures through
 * the rebuild that `_hasTableChanged` sets off.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/physics/box2d_vectors.h"

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

/// Null for an obstacle.
Body* BodyOf(b2Fixture& fixture) {
  // `Collider::Build` gives its obstacles no user data, so their pointer is zero.
  return reinterpret_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}

}  // namespace

int Physics::Layer(std::string_view name) {
  std::vector<std::string>& names = PerRun<PhysicsWorld>()._layerNames;
  // An unknown name yields the size of the list: with 3 names that is 3, which becomes the new
  // layer's number. With 16 names it equals `LAYERS` and throws.
  const int layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
  if (layer == PhysicsWorld::LAYERS) throw std::length_error("all physics layers are taken");
  if (layer == std::ssize(names)) names.emplace_back(name);
  return layer;
}

void Physics::SetCollision(int layer, int otherLayer, bool collide) {
  PhysicsWorld& world = PerRun<PhysicsWorld>();
  // Both rows change, so the table stays symmetric: for layers 1 and 3, row 1 gets bit 3 and row 3
  // gets bit 1.
  for (const auto& [row, column] : {std::pair{layer, otherLayer}, std::pair{otherLayer, layer}}) {
    std::uint16_t& ignored = world._ignoredLayers.at(row);
    ignored = collide ? ignored & ~(1 << column) : ignored | (1 << column);
  }
  world._hasTableChanged = true;
}

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<b2World>(b2Vec2{0, 0})) {
  _world->SetAllowSleeping(false);
  _world->SetContinuousPhysics(false);  // nothing walks its own width in a step
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
  // Without bodies the colliders stay unbuilt and a table change stays pending until a step that
  // has one.
  if (_bodies.empty()) return;
  for (Body* body : _bodies) body->FollowTeleport();
  for (Collider* collider : _colliders) collider->BeginStep(_hasTableChanged);
  _hasTableChanged = false;
  IntroduceNeighbours();
  for (Body* body : _bodies) body->BeginStep();
  _world->Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  for (Body* body : _bodies) body->EndStep();
}

void PhysicsWorld::IntroduceNeighbours() {
  // These contacts stem from the previous world step, since Box2D updates them inside `Step`.
  for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
    if (!contact->IsTouching()) continue;
    Body* one = BodyOf(*contact->GetFixtureA());
    Body* other = BodyOf(*contact->GetFixtureB());
    if (!one || !other) continue;
    if (one->_position == other->_position) one->StepAside();
    one->Meet(*other);
    other->Meet(*one);
  }
}

void PhysicsWorld::Interpolate() {
  const float share = Time::FixedStepShare();
  for (Body* body : _bodies) {
    body->FollowTeleport();
    // From x 2 to x 4, a share of 0.25 places the node at 2.5.
    body->PlaceNode(body->_previousPosition + (body->_position - body->_previousPosition) * share);
  }
}
