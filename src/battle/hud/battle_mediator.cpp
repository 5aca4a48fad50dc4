/*
 * Fills the unit cards with an age's characters, then sets up the offers around them for the new
 * battle. Both ShowViews variants end in ShowOffers, which resets what the last battle left
 * behind. During the battle, signals hide the food ad for a while after a reward, count the
 * spawned units and refresh the speed text.
 */
#include "battle/hud/battle_mediator.h"

#include "battle/control/battle_controller.h"
#include "battle/hud/food_widgets.h"
#include "battle/hud/game_speed_button.h"
#include "battle/hud/unit_spawn_item_ui.h"
#include "battle/kill_progress/level_progress.h"
#include "battle/modes/base_game_mode.h"
#include "battle/speed/time_controller.h"
#include "engine/ui/text.h"
#include "framework/numbers/saturate.h"
#include "framework/signals/game_signal.h"
#include "model/ages/genesis_data.h"
#include "model/player/player_model.h"

namespace {

constexpr float MIDDLE_SPEED = 1.5f;
constexpr float TOP_SPEED = 2;

// The middle speed counts only in the first age or after the first timeline. In timeline 0 at age
// 1, a base speed of 1.5 is therefore not shown, while 2 is.
bool IsBaseSpeedShown() {
  const PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  const bool showsMiddleSpeed = progress.currentUnlockAge == 0 || progress.currentTimeline > 0;
  return TimeController::BaseGameSpeed() >= (showsMiddleSpeed ? MIDDLE_SPEED : TOP_SPEED);
}

bool IsAtFrontier() {
  const PlayerAgeInfo& progress = PlayerModel::PlayerAgeInfo();
  return BattleController::Instance().ModeType() == GameModeType::Campaign &&
         progress.currentUnlockAge <= progress.currentBattleAge;
}

}  // namespace

void BattleMediator::OnEnable() {
  GameSignal::Battle().OnRewardFoodByAds.AddListener(this, &BattleMediator::OnRewardFoodByAds);
  GameSignal::Battle().OnSpawnUnit.AddListener(this, &BattleMediator::OnSpawnUnit);
  TimeController::OnGameSpeedChange().AddListener(this, &BattleMediator::OnGameSpeedChange);
}

void BattleMediator::OnDisable() {
  GameSignal::Battle().OnRewardFoodByAds.RemoveListeners(this);
  GameSignal::Battle().OnSpawnUnit.RemoveListeners(this);
  TimeController::OnGameSpeedChange().RemoveListeners(this);
}

void BattleMediator::ShowViews(const GenesisData& age) {
  // The index ties card, tier and character together, so the age needs a character for every card.
  for (int i = 0; i < std::ssize(unitItems); ++i) unitItems[i]->ShowViews(i, age.characters.at(i));
  ShowOffers();
}

void BattleMediator::ShowViewsBossDungeon(const GenesisData& age) {
  for (int i = 0; i < std::ssize(unitItems); ++i) {
    unitItems[i]->ShowViewsBossDungeon(i, age.characters.at(i));
  }
  ShowOffers();
}

void BattleMediator::ShowOffers() {
  // A delay from the last battle may still be pending. The button is shown again just below, so
  // that delay has nothing left to do.
  _reShowAdsTween.Kill();
  const float production = BattleController::Instance().CurrentMode().GetFoodProductionSpeed();
  // At 0.5 food a second and 30 seconds, the ad offers 15.
  meatBtn->ShowViews(SaturateTo<int>(production * static_cast<float>(secondMeatCount)));

  speedBtn->GetNode().SetActive(IsActiveSpeedBtn());
  currentSpeedTxt->GetNode().SetActive(IsBaseSpeedShown());
  OnGameSpeedChange();

  _spawnUnitCount = 0;
  progressGo->GetNode().SetActive(IsAtFrontier());
}

// Once the base speed has reached the top there is nothing left to speed up, so the offer goes.
bool BattleMediator::IsActiveSpeedBtn() const {
  return PlayerModel::PlayerBattleCount().Value() >= minBattleCountShowSpeedUp &&
         TimeController::BaseGameSpeed() < TOP_SPEED;
}

bool BattleMediator::IsFirstSpawnUnitInAllTime() const {
  return _spawnUnitCount == 0 && PlayerModel::PlayerBattleCount().Value() == 0;
}

// The free offer pays through the same signal, so it hides the ad as well.
void BattleMediator::OnRewardFoodByAds(int /*food*/) {
  meatBtn->GetNode().SetActive(false);
  // Without this, an earlier delay would bring the button back too soon. Rewards at 0 and 5
  // seconds bring it back at 25, not at 20. The delay runs in real time, so the game speed does
  // not shorten it.
  _reShowAdsTween.Kill();
  _reShowAdsTween = tween::DelayedCall(
      this, reShowButtonTime, [this] { meatBtn->GetNode().SetActive(true); }, TimeKind::Real);
}

void BattleMediator::OnGameSpeedChange() { currentSpeedTxt->SetText(GameSpeedText()); }
