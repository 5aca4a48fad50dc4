#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <span>

#include "engine/audio/audio_asset.h"
#include "platform/log.h"

namespace {

constexpr int BUFFER_SAMPLES = 1024;
constexpr float LONGEST_EFFECT = 8;  // seconds; anything longer is music
constexpr int EVERY_CHANNEL = -1;

int Level(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// Runs on the device's thread, once the channels and the music have been added up.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
  const std::span samples{reinterpret_cast<float*>(stream), bytes / sizeof(float)};
  static_cast<Limiter*>(limiter)->Process(samples);
}

}  // namespace

/// Holds neither when the file could not be decoded.
struct Mixer::LoadedSound {
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> effect{nullptr, Mix_FreeChunk};
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Mixer> Mixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  // No other format is accepted, so that effects need no resampling when they are decoded. In
  // floating point, sounds add up past full scale without clipping, for the limiter to bring back.
  if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_F32SYS, SPEAKERS, BUFFER_SAMPLES, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(CHANNELS);
  auto mixer = std::make_unique<Mixer>();
  Mix_SetPostMix(LimitMix, &mixer->_limiter);
  return mixer;
}

Mixer::~Mixer() {
  // The device keeps its post-mix hook across a close, and the next one to open it would call
  // this limiter once it is gone.
  Mix_SetPostMix(nullptr, nullptr);
  _sounds.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const Mixer::LoadedSound& Mixer::Load(const AudioAsset& sound) {
  std::unique_ptr<LoadedSound>& loaded = _sounds[&sound];
  if (loaded) return *loaded;
  loaded = std::make_unique<LoadedSound>();
  if (sound.length > LONGEST_EFFECT) {
    loaded->music.reset(Mix_LoadMUS(sound.path.c_str()));
  } else {
    loaded->effect.reset(Mix_LoadWAV(sound.path.c_str()));
  }
  if (!loaded->music && !loaded->effect) Log::Error("{}: {}", sound.path.string(), Mix_GetError());
  return *loaded;
}

void Mixer::Play(const AudioSource& source, const AudioAsset& sound, bool isLooping, float volume) {
  const LoadedSound& loaded = Load(sound);
  const int repeats = isLooping ? -1 : 0;
  const int channel = Mix_GroupAvailable(EVERY_CHANNEL);
  if (loaded.music) {
    _musicSource = &source;
    Mix_VolumeMusic(Level(volume));
    Mix_PlayMusic(loaded.music.get(), repeats);
  } else if (loaded.effect && channel >= 0) {
    _channelSources[channel] = &source;
    Mix_Volume(channel, Level(volume));
    Mix_PlayChannel(channel, loaded.effect.get(), repeats);
  }
  if (_isPaused) SetPaused(true);
}

void Mixer::Stop(const AudioSource& source) {
  for (int channel = 0; channel < CHANNELS; ++channel) {
    if (_channelSources[channel] != &source) continue;
    _channelSources[channel] = nullptr;
    Mix_HaltChannel(channel);
  }
  if (_musicSource != &source) return;
  _musicSource = nullptr;
  Mix_HaltMusic();
}

void Mixer::SetVolume(const AudioSource& source, float volume) {
  for (int channel = 0; channel < CHANNELS; ++channel) {
    if (_channelSources[channel] == &source) Mix_Volume(channel, Level(volume));
  }
  if (_musicSource == &source) Mix_VolumeMusic(Level(volume));
}

void Mixer::SetPaused(bool isPaused) {
  _isPaused = isPaused;
  if (isPaused) {
    Mix_Pause(EVERY_CHANNEL);
    Mix_PauseMusic();
  } else {
    Mix_Resume(EVERY_CHANNEL);
    Mix_ResumeMusic();
  }
}
