/// Lets its node, and all below it, stay when the next scene is loaded.
#pragma once

#include "engine/scene/scenes.h"

class KeepAcrossScenesObject : public Component {
  void Awake() override { Scenes::Keep(GetNode()); }
};
