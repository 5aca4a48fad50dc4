/// Plays clips on a node, and is silent while it is disabled. A source keeps track of what it
/// plays by the run's real time, so the game behaves the same with a sound device and without one.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;

  /// Plays `clip` from its start, in place of what it was playing.
  void Play();
  /// Plays another clip once, over whatever is playing.
  void PlayOneShot(AudioClip sound);
  void Stop();
  bool IsPlaying() const;

  void SetVolume(float volume);
  bool IsMuted() const { return _isMuted; }
  void SetMuted(bool isMuted);

 private:
  void OnDisable() override { Stop(); }

  void Begin(AudioClip sound, bool isLooping);
  float Loudness() const { return _isMuted ? 0 : _volume; }

  double _endsAt = 0;  // on the sound clock
  float _volume = 1;
  bool _isMuted = false;
};
