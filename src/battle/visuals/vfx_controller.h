/// Takes effects from the pool. Each returns to it by itself.
#pragma once

#include "engine/scene/template.h"
#include "framework/singletons/mono_singleton.h"

class VfxController : public MonoSingleton<VfxController> {
 public:
  Template airDropBuffFx;
  Template magicStunFx;
  Template slowdownFx;
  Template onPushBackWhenSpawnBoss;

  // These three go along with `parent`.
  void SpawnBuffFx(Node& parent) const { SpawnFx(airDropBuffFx, parent); }
  void SpawnBuffMagicStun(Node& parent) const { SpawnFx(magicStunFx, parent); }
  void SpawnSlowdownFx(Node& parent) const { SpawnFx(slowdownFx, parent); }
  void SpawnPushBackWhenSpawnBoss(const Node& at) const {
    SpawnFx(onPushBackWhenSpawnBoss, at.Position());
  }

  /// No template shows nothing.
  static void SpawnFx(const Template& effect, Node& parent);
  static void SpawnFx(const Template& effect, Vec2 position);
};
