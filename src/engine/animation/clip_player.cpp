#include "engine/animation/clip_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/guarded.h"

void ClipPlayer::Play(std::string_view name) {
  const auto clip = std::ranges::find(clips, name, &Clip::name);
  if (clip == clips.end()) throw std::invalid_argument(fmt::format("no clip is named {}", name));
  if (!std::ranges::is_sorted(clip->events, {}, &ClipEvent::time)) {
    std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
  }
  _current = clip - clips.begin();
  ++_playings;
  _playhead.Start(clip->duration, clip->loop);
  Pose();
}

void ClipPlayer::Stop() { _playhead = {}; }

bool ClipPlayer::IsPlaying() const { return !_playhead.IsFinished() && _current < clips.size(); }

void ClipPlayer::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

// An event sees the pose of this frame. A clip that it starts waits for the next frame, so two
// clips that start each other cannot hang this one.
void ClipPlayer::Animate() {
  if (!IsPlaying()) return;
  const unsigned playing = _playings;
  _playhead.Advance(useRealTime ? Time::RealDelta() : Time::Delta());
  Pose();
  while (IsPlaying() && playing == _playings) {
    const auto [isDue, event] = _playhead.TakeCue(clips[_current].events);
    if (!isDue) return;
    if (!event) {
      Pose();
    } else if (event->action) {
      Guarded(Name(), event->action);
    }
  }
}

void ClipPlayer::Pose() const {
  for (const ClipChannel& channel : clips[_current].channels) {
    if (!channel.keys.empty()) channel.set(ValueAt(channel.keys, _playhead.Position()));
  }
}
