/// Plays every sound of the game: music on one source, effects on a few more. An effect that finds
/// them all busy is skipped rather than queued or cutting another off.
#pragma once

#include <vector>

#include "framework/audio/audio_info.h"
#include "framework/singletons/mono_singleton.h"

class AudioManager : public MonoSingleton<AudioManager> {
 public:
  Ref<AudioSource> musicSource;
  std::vector<AudioInfo> audioInfos;
  int maxSource = 0;

  void PlayMusic(AudioType type);
  void PlayHomeMusic();
  void PlayAudio(AudioType type);
  void PlayAudio(AudioClip clip);
  /// Mutes or unmutes the music.
  void SettingMusic(bool isActive);

  /// A free effect source, or null when `maxSource` are busy.
  AudioSource* GetSource();
  /// Replaces `audioInfos` with one entry without clips for each type, in their order.
  void GenerateSound();

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play(AudioType type, Ref<AudioSource> source);
  bool IsBusy(const AudioSource& source) const;

  std::vector<Ref<AudioSource>> _sources;
};

/// The manager with all of the game's sounds, and `Vibrate`, on a new child of `parent`.
AudioManager& AddAudioManager(Node& parent);
