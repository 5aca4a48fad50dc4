/*
 * Plays one of a sound's clips at random and keeps the load of each clip, so that later plays
 * share it. PlayClip notes the plays whose clip is still loading, and IsLoadingFor searches those
 * notes.
 */
#include "framework/audio/audio_info.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "framework/extensions/list_extensions.h"

AudioInfo::AudioInfo(AudioType audioType) : type(audioType) { SetName(); }

void AudioInfo::PlayClip(Ref<AudioSource> source) {
  if (!source || clipReferences.empty()) return;
  _source = source;

  const AudioClipReference& reference = GameExtension::GetRandom(clipReferences);
  // A clip that is new to the map gets an invalid operation here, which the next line takes as not
  // yet requested.
  Operation<AudioClip>& load = _cacheOperations[reference];
  if (!load.IsValid()) load = reference.LoadAs<AudioClip>();
  if (!load.IsDone()) _latePlays.push_back({source, load});

  // Volume and loop are copied now, so changing them during the load does not affect this play.
  load.OnComplete(source, [source, volume = volume, isLoop = isLoop](const auto& loaded) {
    if (!loaded.Succeeded()) return;
    source->clip = loaded.Result();
    source->SetVolume(volume);
    source->loop = isLoop;
    source->Play();
  });
}

void AudioInfo::StopAudio() const {
  if (_source && _source->IsPlaying()) _source->Stop();
}

void AudioInfo::SetName() { name = boost::describe::enum_to_string(type, ""); }

bool AudioInfo::IsLoadingFor(const AudioSource& source) const {
  return std::ranges::any_of(_latePlays, [&source](const LatePlay& play) {
    return play.source == &source && !play.load.IsDone();
  });
}
