/// How one sound is played: its clips, of which each play picks one, and its volume. A clip is
/// loaded at its first play, which therefore starts a frame late.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/audio/audio_type.h"
#include "framework/loading/asset_reference.h"

class AudioInfo {
 public:
  std::string name;
  AudioType type;
  std::vector<AudioClipReference> clipReferences;
  float volume = 1;
  bool isLoop = false;

  explicit AudioInfo(AudioType audioType);

  /// Without a source, without clips, or when the load fails, nothing plays.
  void PlayClip(Ref<AudioSource> source);
  /// Stops the source of the last play.
  void StopAudio() const;
  void SetName();

  /// Whether a play on that source still waits for its clip.
  bool IsLoadingFor(const AudioSource& source) const;

 private:
  struct LatePlay {
    Ref<AudioSource> source;
    Operation<AudioClip> load;
  };

  Ref<AudioSource> _source;
  std::map<AudioClipReference, Operation<AudioClip>> _cacheOperations;
  std::vector<LatePlay> _latePlays;
};
