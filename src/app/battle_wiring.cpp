#include "app/battle_wiring.h"

#include "battle/control/battle_controller.h"
#include "battle/speed/time_controller.h"
#include "model/model_links.h"

// The model asks in the loading scene too, which has no battlefield.
void ConnectModelToBattle() {
  ModelLinks& links = ModelLinks::Current();
  links.isBattle = [] {
    const BattleController* battle = BattleController::Existing();
    return battle && battle->isBattle;
  };
  links.isFighting = [] { return BattleController::Existing() && BattleController::IsFighting(); };
  links.gameSpeed = [] { return TimeController::Existing() ? TimeController::GameSpeed() : 1; };
}
