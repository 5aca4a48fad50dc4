/*
 * Sets the picture of the current battle age on waking, then follows the selection signal while
 * enabled.
 */
#include "battle/visuals/battle_background_controller.h"

#include "framework/signals/game_signal.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"

// An age index has to lie within this list, because `at` throws beyond it.
const std::vector<Sprite>& BattleBackgroundController::Bgs() {
  return AllTimelineData::GetInstance().GetCurrentTimeline().bgs;
}

void BattleBackgroundController::Awake() {
  OnChangeSelectGenesisBattle(PlayerModel::PlayerAgeInfo().currentBattleAge);
}

void BattleBackgroundController::OnEnable() {
  GameSignal::Battle().OnChangeSelectGenesisBattle.AddListener(
      this, &BattleBackgroundController::OnChangeSelectGenesisBattle);
}

void BattleBackgroundController::OnDisable() {
  GameSignal::Battle().OnChangeSelectGenesisBattle.RemoveListeners(this);
}
