/// A popup's hold on the engine's time scale. It gives back only what it took, so closing a popup
/// that never stopped the game, or closing one twice, leaves the scale alone.
#pragma once

#include <optional>

#include "engine/core/time.h"

class GamePause {
 public:
  /// Takes nothing from a game that stands still already.
  void Take() {
    if (Time::Scale() == 0) return;
    _lastTimeScale = Time::Scale();
    Time::SetScale(0);
  }

  void Release() {
    if (_lastTimeScale) Time::SetScale(*_lastTimeScale);
    _lastTimeScale.reset();
  }

 private:
  std::optional<float> _lastTimeScale;
};
