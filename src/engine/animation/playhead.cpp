/*
 * Keeps the time of one playing and rewinds it at the end of each loop.
 */
#include "engine/animation/playhead.h"

#include <algorithm>

void Playhead::Start(float duration, bool isLooping) {
  _time = 0;
  _duration = std::max(duration, 0.f);
  _nextEvent = 0;
  _startFrame = Time::FrameCount();
  // A loop without length would reach its end forever, so it plays once.
  _isLooping = isLooping && duration > Time::TOLERANCE;
  _isFinished = false;
}

void Playhead::Advance(float seconds) {
  if (seconds > 0 && _startFrame != Time::FrameCount()) _time += seconds;
}

float Playhead::Position() const {
  return HasReached(_duration) ? _duration : std::max(static_cast<float>(_time), 0.f);
}

void Playhead::EndLoop() {
  _isFinished = !_isLooping;
  if (_isFinished) return;
  // Keeps the overshoot: 1.25 into a loop of 1 becomes 0.25.
  _time -= _duration;
  _nextEvent = 0;
}
