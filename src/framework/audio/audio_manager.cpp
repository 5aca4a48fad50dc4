/*
 * Starts sounds by type or by clip, provided that the sound setting is on. A type is looked up in
 * audioInfos, and its entry picks and loads the clip. Music has its own source, while effects
 * share a pool that GetSource fills as needed. The home music plays at the start and again after
 * each battle while the manager is enabled.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "framework/audio/sound_settings.h"
#include "framework/signals/game_signal.h"

namespace {

constexpr float LOOSE_CLIP_VOLUME = 0.7f;

bool IsSoundOn() { return SoundSettings::Current().isSoundOn(); }

}  // namespace

// Muting follows isVibrateOn, while isSoundOn decides whether a sound starts at all. Muted music
// therefore still starts.
void AudioManager::Awake() { SettingMusic(SoundSettings::Current().isVibrateOn()); }

void AudioManager::Start() { PlayHomeMusic(); }

void AudioManager::OnEnable() {
  GameSignal::Battle().OnEndBattle.AddListener(this, &AudioManager::PlayHomeMusic);
}

void AudioManager::OnDisable() {
  GameSignal::Battle().OnEndBattle.RemoveListener(this, &AudioManager::PlayHomeMusic);
}

void AudioManager::PlayMusic(AudioType type) {
  if (IsSoundOn()) Play(type, musicSource);
}

void AudioManager::PlayHomeMusic() { PlayMusic(AudioType::HomeSound); }

void AudioManager::PlayAudio(AudioType type) {
  if (IsSoundOn()) Play(type, GetSource());
}

void AudioManager::PlayAudio(AudioClip clip) {
  // The setting is asked first, so that no source is added to the pool while sound is off.
  AudioSource* source = IsSoundOn() ? GetSource() : nullptr;
  if (!source) return;
  source->PlayOneShot(clip);
  source->SetVolume(LOOSE_CLIP_VOLUME);
}

void AudioManager::SettingMusic(bool isActive) {
  if (musicSource) musicSource->SetMuted(!isActive);
}

AudioSource* AudioManager::GetSource() {
  for (const Ref<AudioSource>& source : _sources) {
    if (!IsBusy(*source)) return source.Get();
  }
  // The pool grows only when all its sources are busy. With a maxSource of 8, a ninth effect at
  // the same time gets null.
  if (std::ssize(_sources) >= maxSource) return nullptr;
  return _sources.emplace_back(GetNode().Add<AudioSource>()).Get();
}

void AudioManager::GenerateSound() {
  audioInfos.clear();
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<AudioType>>(
      [this](auto member) { audioInfos.emplace_back(member.value); });
}

void AudioManager::Play(AudioType type, Ref<AudioSource> source) {
  const auto info = std::ranges::find(audioInfos, type, &AudioInfo::type);
  // A type without an entry plays nothing.
  if (info != audioInfos.end()) info->PlayClip(source);
}

// A source waiting for its clip is not playing yet. Without the second check it would be handed
// out again, and one of the two effects would be lost.
bool AudioManager::IsBusy(const AudioSource& source) const {
  const auto isLoading = [&source](const AudioInfo& info) { return info.IsLoadingFor(source); };
  return source.IsPlaying() || std::ranges::any_of(audioInfos, isLoading);
}
