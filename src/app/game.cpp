#include "app/game.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"

void SetUpGame(Runtime& /*run*/) {
  Scenes::Register(FIRST_SCENE, [](Node&) {});
}
