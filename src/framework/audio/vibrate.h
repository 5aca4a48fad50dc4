/// Plays the game's rumble pattern, if the player allows it.
#pragma once

#include <vector>

#include "engine/audio/rumble.h"
#include "framework/audio/sound_settings.h"
#include "framework/singletons/mono_singleton.h"

class Vibrate : public MonoSingleton<Vibrate> {
 public:
  Ref<RumbleController> controller;
  std::vector<RumblePart> vibrateCfg;

  void RunVibrate() const {
    if (controller && SoundSettings::Current().isVibrateOn()) controller->Play(vibrateCfg);
  }
};
