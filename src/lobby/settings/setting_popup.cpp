/*
 * Connects the settings popup to the stored settings, the store page, the privacy policy and the
 * wave variant. A click on a switch flips its setting and then redraws the switch from it. A click
 * on a variant writes to the shared config object, redraws the buttons and tells the rest of the
 * game through a signal. `ShowViews` brings the controls in line with the present values.
 */
#include "lobby/settings/setting_popup.h"

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_manager.h"
#include "framework/signals/game_signal.h"
#include "framework/widgets/custom_select_button.h"
#include "model/player/game_settings_model.h"
#include "model/player/player_model.h"
#include "platform/platform.h"
#include "platform/store_page.h"
#include "services/remote/q_remote.h"

namespace {

constexpr Color CHOSEN{0, 0, 1, 1};

// Returned by reference, so `SetTypeWave` writes into the config object itself and `ShowWaveType`
// reads the same field.
int& WaveType() { return quorix::QuorixConfig::Instance<QRemote>().version_ab_test; }

const std::string& PrivacyUrl() { return Runtime::Host().settings.urls.privacyPolicy; }

void Toggle(BooleanVar& setting, CustomSelectButton& button) {
  setting.SetValue(!setting.Value());
  button.SetIsSelect(setting.Value());
}

}  // namespace

void SettingPopup::Start() {
  vibrateBtn->onClick.AddListener(this, &SettingPopup::ChangeVibrate);
  soundBtn->onClick.AddListener(this, &SettingPopup::ChangeSound);
  rateUsBtn->onClick.AddListener(this, &SettingPopup::OpenRateUs);
  privacyBtn->onClick.AddListener(this, &SettingPopup::OpenPrivacy);
  closeBtn->onClick.AddListener(this, &SettingPopup::Close);
  for (int type = 0; type < std::ssize(btnType); ++type) {
    // The index in `btnType` is the wave type that the button sets, so the order of that list
    // matters.
    btnType[type]->GetNode().Get<Button>()->onClick.AddListener(
        this, [this, type] { SetTypeWave(type); });
  }
}

void SettingPopup::ShowViews() {
  soundBtn->SetIsSelect(GameSettingsModel::Instance().isSoundOn.Value());
  vibrateBtn->SetIsSelect(GameSettingsModel::Instance().isVibrateOn.Value());
  // Without a configured address the button is hidden, as it would have nothing to open.
  privacyBtn->GetNode().SetActive(!PrivacyUrl().empty());
  ShowWaveType();
}

void SettingPopup::ChangeSound() { Toggle(GameSettingsModel::Instance().isSoundOn, *soundBtn); }

void SettingPopup::ChangeVibrate() {
  BooleanVar& isVibrateOn = GameSettingsModel::Instance().isVibrateOn;
  Toggle(isVibrateOn, *vibrateBtn);
  // The music follows the vibration setting here, and not `isSoundOn`.
  AudioManager::Instance().SettingMusic(isVibrateOn.Value());
}

// Goes to the store page, and not through `RateUsPopup`.
void SettingPopup::OpenRateUs() { OpenStorePage(Runtime::Host()); }

void SettingPopup::OpenPrivacy() { Runtime::Host().urlOpener->Open(PrivacyUrl()); }

void SettingPopup::SetTypeWave(int type) {
  WaveType() = type;
  // A reference into the player's age info, so the next line changes the model. Only `None` is
  // replaced; a phase already set is kept.
  PhaseType& phase = PlayerModel::PlayerAgeInfo().currentPhaseType;
  if (phase == PhaseType::None) phase = PhaseType::Phase_1;
  ShowWaveType();
  // Sent last, so that listeners read the new type and phase.
  GameSignal::UI().OnUpdateWaveType.Dispatch();
}

void SettingPopup::ShowWaveType() {
  for (int type = 0; type < std::ssize(btnType); ++type) {
    // A type outside the list leaves every button white.
    btnType[type]->SetColor(type == WaveType() ? CHOSEN : Color::White());
  }
}
