/// The red flash of a unit that is hit.
#pragma once

#include "engine/animation/rig.h"

class EntityFadingOnHit : public Component {
 public:
  static constexpr int FADING_COUNT = 1;  // flashes a hit
  static constexpr Color HIT_COLOR = Color::Bytes(255, 209, 209);

  Ref<Rig> entityRender;

  /// In place of a flash that is running.
  void ShowFade();

 private:
  void OnDisable() override;

  Routine Flash();

  RoutineHandle _fadeCt;
};
