/*
 * Keeps a Box2D fixture in line with each enabled collider. Enabling only enlists the collider;
 * the fixture is made in the next `BeginStep`, on the node's `Body` or else on an obstacle body of
 * its own. When layer, offset, obstacle position or layer table no longer match what was built,
 * `Drop` and `Build` replace it.
 */
#include "engine/core/per_run.h"
#include "engine/physics/box2d_vectors.h"
#include "engine/physics/physics_world.h"

void Collider::OnEnable() { PerRun<PhysicsWorld>()._colliders.push_back(this); }

void Collider::OnDisable() {
  Drop();
  std::erase(PerRun<PhysicsWorld>()._colliders, this);
}

void Collider::BeginStep(bool hasTableChanged) {
  const Node& node = GetNode();
  const bool hasMoved = _obstacle && FromBox2d(_obstacle->GetPosition()) != node.Position();
  if (hasTableChanged || hasMoved || _builtLayer != node.Layer() || _builtOffset != offset) Drop();
  if (!_fixture) Build();
}

void Collider::Build() {
  PhysicsWorld& world = PerRun<PhysicsWorld>();
  _builtLayer = GetNode().Layer();
  _builtOffset = offset;

  const Body* body = GetNode().Get<Body>();
  if (!body || !body->_body) {
    b2BodyDef definition;
    definition.position = ToBox2d(GetNode().Position());
    _obstacle = world._world->CreateBody(&definition);
  }
  b2FixtureDef fixture;
  fixture.friction = 0;
  // Category and mask are bits by layer: layer 2 ignoring only layer 0 gets category 4 and mask
  // 0xFFFE.
  fixture.filter.maskBits = ~world._ignoredLayers.at(_builtLayer);
  fixture.filter.categoryBits = 1 << _builtLayer;
  _fixture = Attach(_obstacle ? *_obstacle : *body->_body, fixture);
}

void Collider::Drop() {
  if (_obstacle) {
    // Destroying a body frees its fixtures as well, so `_fixture` must not be destroyed on its own
    // here.
    _obstacle->GetWorld()->DestroyBody(_obstacle);
  } else if (_fixture) {
    _fixture->GetBody()->DestroyFixture(_fixture);
  }
  _obstacle = nullptr;
  _fixture = nullptr;
}

b2Fixture* CircleCollider::Attach(b2Body& body, b2FixtureDef& fixture) const {
  b2CircleShape circle;
  circle.m_p = ToBox2d(offset);
  circle.m_radius = _radius;
  // The shape may live on the stack, as `CreateFixture` clones it.
  fixture.shape = &circle;
  return body.CreateFixture(&fixture);
}

b2Fixture* BoxCollider::Attach(b2Body& body, b2FixtureDef& fixture) const {
  b2PolygonShape box;
  box.SetAsBox(_size.x / 2, _size.y / 2, ToBox2d(offset), 0);
  fixture.shape = &box;
  return body.CreateFixture(&fixture);
}
