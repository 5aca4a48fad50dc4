/// The little that the model has to ask the layers above it. The defaults describe a game in which
/// no battle runs; `app/` puts the real answers in.
#pragma once

#include <functional>

#include "engine/core/per_run.h"

struct ModelLinks {
  static ModelLinks& Current() { return PerRun<ModelLinks>(); }

  /// From the start of a battle until its result is collected.
  std::function<bool()> isBattle = [] { return false; };
  /// A battle runs and has no result yet.
  std::function<bool()> isFighting = [] { return false; };
  /// 1, 1.5 or 2.
  std::function<float()> gameSpeed = [] { return 1.f; };
  /// The remote value `show_button_pause`: the own age from which a battle can be left.
  std::function<int()> showButtonPause = [] { return 0; };
};
