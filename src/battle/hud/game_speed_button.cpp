/*
 * Keeps the HUD's speed button in step with the boost's remaining time. One handler picks the
 * clip, the selected state and both texts; it runs once on enabling, from the present counter, and
 * then at each signal of the time controller. A tap leads to a rewarded ad, the ad's callback
 * starts the boost, and an offer to double it may follow.
 */
#include "battle/hud/game_speed_button.h"

#include <fmt/format.h>

#include "battle/control/battle_controller.h"
#include "battle/popups/double_game_speed_popup.h"
#include "battle/screen/rewarded_ad.h"
#include "battle/speed/time_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/numbers/saturate.h"
#include "framework/text/duration_text.h"
#include "framework/widgets/custom_select_button.h"

namespace {

constexpr float DOUBLE_OFFER_CHANCE = 0.5f;
constexpr float DOUBLE_OFFER_DELAY = 0.3f;  // real seconds

/// The ad may have outlasted the fight, and the offer belongs on neither the result nor the lobby.
void OfferDoubleSpeed() {
  if (BattleController::IsFighting()) DoubleGameSpeedPopup::OpenViewAsync();
}

}  // namespace

std::string GameSpeedText() { return fmt::format("x{0} Speed", TimeController::GameSpeed()); }

void GameSpeedButton::OnEnable() {
  // Changes made while the button was hidden had no listener here, so the view is brought up to
  // date by hand.
  OnGameSpeedChange(TimeController::Instance().TimeSpeedUpCounter());
  TimeController::OnGameSpeedUp().AddListener(this, &GameSpeedButton::OnGameSpeedChange);
}

void GameSpeedButton::OnDisable() {
  TimeController::OnGameSpeedUp().RemoveListeners(this);
  _speedAnimType = SpeedAnimType::None;  // hiding has stopped the clip
}

void GameSpeedButton::Start() {
  adsBtn->onClick.AddListener(this, &GameSpeedButton::ChangeGameSpeed);
}

void GameSpeedButton::OnGameSpeedChange(float timeLeft) {
  const bool isRunning = timeLeft > 0;
  const SpeedAnimType state = isRunning ? SpeedAnimType::SpeedUp : SpeedAnimType::SpeedWait;
  // The handler may run many times in one state, and playing the clip each time would restart it.
  // `None` matches neither state, so the first call after enabling does play one.
  if (state != _speedAnimType) speedAnim->Play(isRunning ? RUNNING_CLIP : WAIT_CLIP);
  _speedAnimType = state;

  adsBtn->SetIsSelect(!isRunning);
  speedUpDescriptionTxt->GetNode().SetActive(isRunning);
  if (isRunning) {
    speedTxt->SetText(GameUtils::GetMin_Second(SaturateTo<int>(timeLeft)));
    speedUpDescriptionTxt->SetText(GameSpeedText());
  } else {
    speedTxt->SetText(fmt::format("x{0}", TimeController::Instance().GameSpeedUpValue()));
  }
}

void GameSpeedButton::ChangeGameSpeed() {
  // The button is selected just while no boost runs, so a tap during a boost asks for no ad.
  if (adsBtn->IsSelect()) ShowRewardedAd(this, "rew_speed_up", [this] { OnAdWatched(); });
}

void GameSpeedButton::OnAdWatched() {
  TimeController::GameSpeedUp();
  // A draw of 0.7 ends here; one of 0.3 goes on to the offer.
  if (Random::Value() >= DOUBLE_OFFER_CHANCE) return;
  tween::DelayedCall(this, DOUBLE_OFFER_DELAY, OfferDoubleSpeed, TimeKind::Real);
}
