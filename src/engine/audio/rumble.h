/// Shakes the gamepad, when there is one.
#pragma once

#include <vector>

#include "engine/scene/component.h"

struct RumblePart {
  float strength = 0;  // 0 to 1
  float seconds = 0;
};

class RumbleController : public Component {
 public:
  /// Plays the parts one after the other in real time, in place of a running pattern.
  void Play(std::vector<RumblePart> pattern);
  /// The strength of this moment.
  float Strength() const;

 private:
  void Update() override;
  void OnDisable() override { Play({}); }

  const RumblePart* CurrentPart() const;

  std::vector<RumblePart> _pattern;
  double _startedAt = 0;
  const RumblePart* _sentPart = nullptr;
};
