/*
 * Fills hooks that the framework calls without knowing the model. The lambdas read the settings
 * and the purse on each call, so a changed setting counts from the next question on.
 */
#include "app/model_wiring.h"

#include "framework/audio/sound_settings.h"
#include "framework/catalogues/object_finder.h"
#include "model/player/game_settings_model.h"
#include "model/player/purse.h"

void ConnectFrameworkToModel() {
  SoundSettings& sound = SoundSettings::Current();
  sound.isSoundOn = [] { return GameSettingsModel::Instance().isSoundOn.Value(); };
  sound.isVibrateOn = [] { return GameSettingsModel::Instance().isVibrateOn.Value(); };

  DebugActions& debug = DebugActions::Current();
  debug.addCoins = [](KRNumber amount) { Purse::Coins().Add(amount); };
  debug.addGems = [](KRNumber amount) { Purse::Gems().Add(amount); };
}
