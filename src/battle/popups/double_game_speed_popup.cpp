/*
 * Sells the doubled speed for an ad: the speed is raised only in the ad's reward callback, which
 * then closes the popup.
 */
#include "battle/popups/double_game_speed_popup.h"

#include "battle/screen/rewarded_ad.h"
#include "battle/speed/time_controller.h"
#include "engine/ui/button.h"

void DoubleGameSpeedPopup::Start() {
  speedUpBtn->onClick.AddListener(this, &DoubleGameSpeedPopup::SpeedUp);
  closeBtn->onClick.AddListener(this, &DoubleGameSpeedPopup::Close);
}

void DoubleGameSpeedPopup::SpeedUp() {
  ShowRewardedAd(this, "rew_speed_up", [this] {
    TimeController::IncreaseX2GameSpeed();
    Close();
  });
}
