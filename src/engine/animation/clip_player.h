/// Plays keyframe clips that are written in code: each channel feeds a float to a setter.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/keyframe.h"
#include "engine/animation/playhead.h"
#include "engine/scene/component.h"

struct ClipChannel {
  std::function<void(float)> set;
  std::vector<Keyframe> keys;
};

struct ClipEvent {
  float time = 0;
  std::function<void()> action;
};

struct Clip {
  std::string name;
  float duration = 0;
  std::vector<ClipChannel> channels;
  std::vector<ClipEvent> events;
  bool loop = false;
};

class ClipPlayer : public Component {
 public:
  std::vector<Clip> clips;
  /// The clip that starts whenever the player is enabled, if any.
  std::string playOnEnable;
  bool useRealTime = false;

  /// From its start. Throws for an unknown clip.
  void Play(std::string_view name);
  void Stop();
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Animate() override;

  void Pose() const;

  std::size_t _current = 0;
  unsigned _playings = 0;
  Playhead _playhead;
};
