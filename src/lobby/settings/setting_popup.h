/// The player's settings, the links to the store and the privacy policy, and the choice of the wave
/// variant, which lasts for this run only.
#pragma once

#include <vector>

#include "framework/views/ui_popup.h"

class Button;
class CustomSelectButton;
class Image;

class SettingPopup : public UIPopup<SettingPopup> {
 public:
  Ref<CustomSelectButton> soundBtn;
  /// Switches the music too.
  Ref<CustomSelectButton> vibrateBtn;
  Ref<Button> rateUsBtn;
  Ref<Button> privacyBtn;
  Ref<Button> closeBtn;
  /// By wave variant; each is on the node of its button.
  std::vector<Ref<Image>> btnType;

  void ShowViews();
  void ChangeSound();
  void ChangeVibrate();
  void OpenRateUs();
  void OpenPrivacy();
  void SetTypeWave(int type);

 private:
  void Start() override;

  void ShowWaveType();
};

void LayOutSettingPopup(SettingPopup& popup);
