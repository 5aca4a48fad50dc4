/*
 * Starts and stops sounds on the mixer if there is one, and keeps its own end time on the sound
 * clock either way. IsPlaying depends on that time alone.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/core/geometry.h"
#include "engine/core/time.h"

void AudioSource::Play() {
  // Also resets _endsAt, which Begin would otherwise only extend.
  Stop();
  Begin(clip, loop);
}

void AudioSource::PlayOneShot(AudioClip sound) { Begin(sound, false); }

void AudioSource::Begin(AudioClip sound, bool isLooping) {
  if (!sound || !IsActiveAndEnabled()) return;
  const double length = isLooping ? std::numeric_limits<double>::infinity() : sound.Length();
  // Keeps the latest end: a one-second shot at 10 over a clip that ends at 12 leaves 12. A loop's
  // end is infinite until Stop.
  _endsAt = std::max(_endsAt, AudioDevice::Now() + length);
  if (Mixer* mixer = AudioDevice::GetMixer()) {
    mixer->Play(*this, *sound._asset, isLooping, Loudness());
  }
}

void AudioSource::Stop() {
  _endsAt = 0;
  if (Mixer* mixer = AudioDevice::GetMixer()) mixer->Stop(*this);
}

bool AudioSource::IsPlaying() const { return AudioDevice::Now() + Time::TOLERANCE < _endsAt; }

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  if (Mixer* mixer = AudioDevice::GetMixer()) mixer->SetVolume(*this, Loudness());
}

void AudioSource::SetMuted(bool isMuted) {
  _isMuted = isMuted;
  // Sends the new loudness to the mixer; _volume itself survives muting.
  SetVolume(_volume);
}
