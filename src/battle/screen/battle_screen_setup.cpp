/*
 * Loads the kill progress data, then adds one layout function for each battle popup to the popup
 * data that all popups share. This belongs before the first opening of any of them, which needs
 * its layout.
 */
#include "battle/screen/battle_screen_setup.h"

#include "battle/kill_progress/kill_progress_data.h"
#include "battle/popups/air_drop_popup.h"
#include "battle/popups/choose_difficulty_popup.h"
#include "battle/popups/double_game_speed_popup.h"
#include "battle/popups/end_game_popup.h"
#include "battle/popups/exit_battle_popup.h"

void SetUpBattleScreen() {
  DataHolder::GetInstance().Load<KillProgressData>();

  PopupData& popups = UIPopupBase::GetPopupData();
  popups.Add(LayOutEndGamePopup);
  popups.Add(LayOutExitBattlePopup);
  popups.Add(LayOutChooseDifficultyPopup);
  popups.Add(LayOutDoubleGameSpeedPopup);
  popups.Add(LayOutAirDropPopup);
}
