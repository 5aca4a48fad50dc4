/// Offers a speed-up for an ad, and counts a running one down.
#pragma once

#include <string>

#include "engine/scene/node.h"

class ClipPlayer;
class CustomSelectButton;
class Text;

enum class SpeedAnimType { None, SpeedWait, SpeedUp };

class GameSpeedButton : public Component {
 public:
  static constexpr const char* WAIT_CLIP = "SpeedWait";
  static constexpr const char* RUNNING_CLIP = "SpeedIdle";

  /// Selected while the ad is on offer.
  Ref<CustomSelectButton> adsBtn;
  Ref<Text> speedTxt;
  Ref<Text> speedUpDescriptionTxt;
  Ref<ClipPlayer> speedAnim;

  void ChangeGameSpeed();
  void OnGameSpeedChange(float timeLeft);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnAdWatched();

  SpeedAnimType _speedAnimType = SpeedAnimType::None;
};

/// "x1.5 Speed", for the present speed.
std::string GameSpeedText();
