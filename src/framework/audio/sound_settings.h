/// What audio needs of the player's settings. The app connects it; until then all is on.
#pragma once

#include <functional>

#include "engine/core/per_run.h"

struct SoundSettings {
  static SoundSettings& Current() { return PerRun<SoundSettings>(); }

  /// When off, no new sound starts.
  std::function<bool()> isSoundOn = [] { return true; };
  /// When off, the music is muted as well.
  std::function<bool()> isVibrateOn = [] { return true; };
};
