#include "battle/visuals/vfx_controller.h"

#include "framework/pool/kr_pool.h"

// A reused effect would otherwise keep the size of the last unit that carried it.
void VfxController::SpawnFx(const Template& effect, Node& parent) {
  if (effect) KRPool::Spawn(effect, &parent)->SetLocalScale(1);
}

void VfxController::SpawnFx(const Template& effect, Vec2 position) {
  if (effect) KRPool::Spawn(effect, position)->SetLocalScale(1);
}
