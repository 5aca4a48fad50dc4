/*
 * Asks before leaving a battle and holds the game paused from OnOpen to OnClose. Yes runs the exit
 * action and closes; the other two buttons only close.
 */
#include "battle/popups/exit_battle_popup.h"

#include <utility>

#include "engine/ui/button.h"

void ExitBattlePopup::Start() {
  yesBtn->onClick.AddListener(this, &ExitBattlePopup::OnYesBtn);
  closeBtn->onClick.AddListener(this, &ExitBattlePopup::Close);
  outCloseBtn->onClick.AddListener(this, &ExitBattlePopup::Close);
}

void ExitBattlePopup::OnYesBtn() {
  // Taken out first, so a second press has nothing to run.
  if (const auto exitBattle = std::exchange(_actionExitBattle, nullptr)) exitBattle();
  Close();
}

void ExitBattlePopup::OnOpen() {
  UIPopup::OnOpen();
  _pause.Take();
}

void ExitBattlePopup::OnClose(std::function<void()> onComplete) {
  _pause.Release();
  UIPopup::OnClose(std::move(onComplete));
}
