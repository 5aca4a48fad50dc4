/// Bodies that push and slide round each other on a plane without gravity. A collider takes the
/// layer of its node, and a table says which layers meet.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

class Physics {
 public:
  /// The number of a named layer, which is given out on first use. There are 16; nodes begin on
  /// "Default".
  static int Layer(std::string_view name);
  /// All layers collide until this says otherwise.
  static void SetCollision(int layer, int otherLayer, bool collide);
};

/// Moves its node. In a fixed step the node stands where the body is; for the rest of the frame it
/// is placed between the last two steps, so that it moves smoothly at any frame rate. Setting the
/// node's position puts the body there at once.
///
/// A body that is given no move for a step stands firm in it: those that move go round it.
class Body : public Component {
 public:
  /// Heavier bodies give way less.
  float mass = 1;
  /// While it stands, it makes room along the y axis for a walker that touches it, at this share of
  /// that one's speed. So a row opens up for those who come from behind.
  float sidestep = 0;

  Vec2 Position() const;
  /// Makes for that point during the next step, as far as others let it.
  void MovePosition(Vec2 position);
  /// Drops its velocity and any pending move.
  void Halt() { _move.reset(); }

 private:
  friend class Collider;
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  void ReshapeColliders();
  bool WasTeleported() const { return GetNode().LocalPosition() != _placedAt; }
  void FollowTeleport();
  void Teleport();
  void PlaceNode(Vec2 position);
  void StepAside();
  void Meet(Body& other);
  void BeginStep();
  void EndStep();
  Vec2 Steered(Vec2 move) const;

  b2Body* _body = nullptr;
  Vec2 _position{0, 0};
  Vec2 _previousPosition{0, 0};
  Vec2 _placedAt{0, 0};       // the local position that this body last gave its node
  std::optional<Vec2> _move;  // a distance, so that it still makes sense after a teleport
  int _blockers = 0;          // standing bodies that it touches ahead
  Vec2 _toBlocker{0, 0};
  float _roomToMake = 0;  // along the y axis, in this step
};

/// A shape of the `Body` on its node, or an immovable obstacle when the node has none. Sizes are
/// world units, whatever the node's scale.
class Collider : public Component {
 public:
  Vec2 offset{0, 0};

 private:
  friend class Body;
  friend class PhysicsWorld;

  void OnEnable() override;
  void OnDisable() override;

  /// Gives `fixture` its shape and puts it on `body`.
  virtual b2Fixture* Attach(b2Body& body, b2FixtureDef& fixture) const = 0;
  void BeginStep(bool hasTableChanged);
  void Build();
  void Drop();

  b2Fixture* _fixture = nullptr;  // built at the next step, once the node is set up
  b2Body* _obstacle = nullptr;
  Vec2 _builtOffset{0, 0};
  int _builtLayer = 0;
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius) : _radius(radius) {}

 private:
  b2Fixture* Attach(b2Body& body, b2FixtureDef& fixture) const override;

  float _radius;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size) : _size(size) {}

 private:
  b2Fixture* Attach(b2Body& body, b2FixtureDef& fixture) const override;

  Vec2 _size;
};
