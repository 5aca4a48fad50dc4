/// Sound. A source keeps track of what it plays by the run's real time, so the game behaves the
/// same with a sound device and without one.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

struct AudioAsset;

/// A file of `assets/sounds/`, named without its extension. A small value; the run owns the sound.
class AudioClip {
 public:
  /// No sound.
  AudioClip() = default;
  /// Throws `StartupError`, naming the file, when it is missing or malformed.
  explicit AudioClip(std::string_view name);

  explicit operator bool() const { return _asset != nullptr; }
  const std::string& Name() const;
  /// In seconds.
  float Length() const;
  bool operator==(const AudioClip&) const = default;

 private:
  friend class AudioSource;

  AudioAsset* _asset = nullptr;
};

/// Silent while it is disabled.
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
