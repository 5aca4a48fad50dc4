/// The keys through which a value of a clip or a rig passes.
#pragma once

#include <span>

#include "engine/tweens/ease.h"

struct Keyframe {
  float time = 0;
  float value = 0;
  /// Shapes the way to this key.
  Ease ease = Ease::InOutSine;
};

/// The keys, at least one, are in order of time. The first and last values hold beyond them.
float ValueAt(std::span<const Keyframe> keys, float time);
