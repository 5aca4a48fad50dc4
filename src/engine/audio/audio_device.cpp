/*
 * Keeps the run's mixer, its sound clock and its gamepad. Open makes the mixer, SetPaused stops
 * and restarts both mixer and clock, and Now reads the clock whether or not there is a mixer.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/audio/mixer.h"
#include "engine/core/geometry.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace {

/// Looking for gamepads takes a while, so this is made at the first rumble.
class Gamepad {
 public:
  Gamepad() : _isStarted(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}
  ~Gamepad() {
    // The joystick has to be closed before the subsystem it belongs to shuts down.
    if (_pad) SDL_JoystickClose(_pad);
    if (_isStarted) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  void Rumble(float strength, float seconds) {
    // While no gamepad is open each rumble looks again, so one plugged in later is still found.
    if (!_pad && _isStarted && SDL_NumJoysticks() > 0) _pad = SDL_JoystickOpen(0);
    if (!_pad) return;
    // Strength is clamped and negative seconds become 0, because converting an out-of-range float
    // to an unsigned integer is undefined. A strength of 0.5 gives 32767, and 0.25 seconds give
    // 250 milliseconds.
    const auto power = static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16);
    SDL_JoystickRumble(_pad, power, power, static_cast<Uint32>(std::max(seconds, 0.f) * 1000));
  }

 private:
  bool _isStarted;
  SDL_Joystick* _pad = nullptr;
};

struct DeviceState {
  // Kept apart from the mixer, which may be null after opening; the gamepad can rumble even then.
  bool isOpen = false;
  std::unique_ptr<Mixer> mixer;
  std::optional<double> pausedAt;
  double timePaused = 0;
};

DeviceState& State() { return PerRun<DeviceState>(); }

}  // namespace

void AudioDevice::Open() {
  DeviceState& state = State();
  if (state.isOpen) return;
  state.isOpen = true;
  state.mixer = Mixer::Open();
}

Mixer* AudioDevice::GetMixer() { return State().mixer.get(); }

void AudioDevice::SetPaused(bool isPaused) {
  DeviceState& state = State();
  // Pausing twice must not move pausedAt, and resuming twice would read an empty one.
  if (isPaused == state.pausedAt.has_value()) return;
  if (isPaused) {
    state.pausedAt = Time::RealSinceStartup();
  } else {
    state.timePaused += Time::RealSinceStartup() - *state.pausedAt;
    state.pausedAt.reset();
  }
  if (state.mixer) state.mixer->SetPaused(isPaused);
}

double AudioDevice::Now() {
  const DeviceState& state = State();
  // During a pause the clock stands at its start. Paused at 10 and resumed at 14, it shows 10
  // throughout; at real time 15 it shows 15 - 4 = 11.
  return state.pausedAt.value_or(Time::RealSinceStartup()) - state.timePaused;
}

void AudioDevice::Rumble(float strength, float seconds) {
  if (State().isOpen) PerRun<Gamepad>().Rumble(strength, seconds);
}
