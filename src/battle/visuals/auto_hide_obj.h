/// Hides its node, and so returns a pooled effect, a while after it was shown, when the battle
/// ends, or when the unit that carries it leaves the field.
#pragma once

#include "engine/scene/node.h"

class AutoHideObj : public Component {
 public:
  float timeHide = 1;  // scaled seconds

  void EndGame();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine HideLater();

  RoutineHandle _action;
};
