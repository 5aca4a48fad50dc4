/// The bodies and colliders that are enabled in a run, and the layer table. The frame steps it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics.h"

class b2World;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  /// One fixed step, which leaves every node where its body is.
  void Step();
  /// Places the nodes between the last two steps, for the rest of the frame.
  void Interpolate();

 private:
  friend class Body;
  friend class Collider;
  friend class Physics;

  static constexpr int LAYERS = 16;

  void IntroduceNeighbours();

  std::unique_ptr<b2World> _world;
  std::vector<Body*> _bodies;
  std::vector<Collider*> _colliders;
  std::vector<std::string> _layerNames{"Default"};
  std::array<std::uint16_t, LAYERS> _ignoredLayers{};  // for each layer, one bit for each other
  bool _hasTableChanged = false;
};
