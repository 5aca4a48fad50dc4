/// Asks whether to leave the running battle. The game stands still while it is open.
#pragma once

#include <functional>

#include "framework/time/game_pause.h"
#include "framework/views/ui_popup.h"

class Button;

class ExitBattlePopup : public UIPopup<ExitBattlePopup> {
 public:
  Ref<Button> yesBtn;
  Ref<Button> closeBtn;
  Ref<Button> outCloseBtn;

  void Init(std::function<void()> exitBattle) { _actionExitBattle = std::move(exitBattle); }
  void OnYesBtn();

  void OnOpen() override;
  void OnClose(std::function<void()> onComplete) override;

 private:
  void Start() override;

  std::function<void()> _actionExitBattle;
  GamePause _pause;
};

void LayOutExitBattlePopup(ExitBattlePopup& popup);
