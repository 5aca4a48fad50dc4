/// Where a clip or a rig's animation stands. After `Advance`, its owner takes what has fallen due
/// one cue at a time, and may stop or restart it between any two.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/time.h"

class Playhead {
 public:
  /// The end of the animation or of one loop, unless it has an event.
  template <class Event>
  struct Cue {
    bool isDue = false;
    const Event* event = nullptr;
  };

  void Start(float duration, bool isLooping);
  /// Does nothing in the frame of the start, whose time had passed before it.
  void Advance(float seconds);

  /// `events` are in order of time.
  template <class Event>
  Cue<Event> TakeCue(const std::vector<Event>& events) {
    if (_isFinished) return {};
    const bool isAtEnd = HasReached(_duration);
    if (_nextEvent < events.size() && (isAtEnd || HasReached(events[_nextEvent].time))) {
      return {true, &events[_nextEvent++]};
    }
    if (isAtEnd) EndLoop();
    return {isAtEnd};
  }

  /// Seconds into the present loop.
  float Position() const;
  bool IsFinished() const { return _isFinished; }

 private:
  bool HasReached(float time) const { return _time + Time::TOLERANCE >= time; }
  void EndLoop();

  double _time = 0;
  float _duration = 0;
  std::size_t _nextEvent = 0;
  std::int64_t _startFrame = 0;
  bool _isLooping = false;
  bool _isFinished = true;
};
