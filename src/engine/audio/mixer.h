/// Plays sounds on an open sound device and remembers which source started each. Effects are
/// decoded once, at their first play. Music is decoded bit by bit on the device's own thread, and
/// only one piece plays at a time. Whatever plays at once goes through one limiter.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/limiter.h"

class AudioSource;
struct AudioAsset;

class Mixer {
 public:
  /// The device's frames a second, each of one float sample for each speaker.
  static constexpr int SAMPLE_RATE = 44100;
  static constexpr int SPEAKERS = 2;

  /// Null when there is no sound device.
  static std::unique_ptr<Mixer> Open();
  ~Mixer();

  /// An effect is dropped when all channels are busy.
  void Play(const AudioSource& source, const AudioAsset& sound, bool isLooping, float volume);
  void Stop(const AudioSource& source);
  void SetVolume(const AudioSource& source, float volume);
  void SetPaused(bool isPaused);

 private:
  static constexpr int CHANNELS = 32;
  struct LoadedSound;

  const LoadedSound& Load(const AudioAsset& sound);

  std::map<const AudioAsset*, std::unique_ptr<LoadedSound>> _sounds;
  std::array<const AudioSource*, CHANNELS> _channelSources{};
  const AudioSource* _musicSource = nullptr;
  bool _isPaused = false;
  Limiter _limiter{SAMPLE_RATE, SPEAKERS};
};
