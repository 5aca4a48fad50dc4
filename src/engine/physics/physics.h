/// Bodies that push and slide round each other on a plane without gravity. A collider takes the
/// layer of its node, and a table says which layers meet.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

class Physics {
 public:
  /// The number of a named layer, which is given out on first use.
  static int Layer(std::string_view name);
  /// All layers collide until this says otherwise.
  static void SetCollision(int layer, int otherLayer, bool collide);
};

/// Moves its node. In a fixed step the node stands where the body is; for the rest of the frame it
/// is placed between the last two steps, so that it moves smoothly at any frame rate. Setting the
/// node's position puts the body there at once.
class Body : public Component {
 public:
  /// Heavier bodies give way less.
  float mass = 1;

  Vec2 Position() const;
  /// Makes for that point during the next step, as far as others let it.
  void MovePosition(Vec2 position);
  /// Drops its velocity and any pending move.
  void Halt();
};

/// A shape of the `Body` on its node, or an immovable obstacle when the node has none. Sizes are
/// world units, whatever the node's scale.
class Collider : public Component {
 public:
  Vec2 offset{0, 0};
};

class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius) : _radius(radius) {}

 private:
  float _radius;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec2 size) : _size(size) {}

 private:
  Vec2 _size;
};
