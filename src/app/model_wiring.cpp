#include "app/model_wiring.h"

#include "framework/audio/sound_settings.h"
#include "framework/catalogues/object_finder.h"
#include "model/player/game_settings_model.h"
#include "model/player/player_model.h"

namespace {

void Pay(KRNumberVar& purse, KRNumber amount) { purse.SetValue(purse.Value() + amount); }

}  // namespace

void ConnectFrameworkToModel() {
  SoundSettings& sound = SoundSettings::Current();
  sound.isSoundOn = [] { return GameSettingsModel::Instance().isSoundOn.Value(); };
  sound.isVibrateOn = [] { return GameSettingsModel::Instance().isVibrateOn.Value(); };

  DebugActions& debug = DebugActions::Current();
  debug.addCoins = [](KRNumber amount) { Pay(PlayerModel::PlayerCoin(), amount); };
  debug.addGems = [](KRNumber amount) { Pay(PlayerModel::PlayerLeaf(), amount); };
}
