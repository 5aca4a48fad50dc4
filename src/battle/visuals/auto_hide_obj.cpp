#include "battle/visuals/auto_hide_obj.h"

#include "framework/signals/game_signal.h"

void AutoHideObj::OnEnable() {
  GameSignal::Battle().OnEndBattle.AddListener(this, &AutoHideObj::EndGame);
  _action.Stop();
  _action = StartRoutine(HideLater());
}

void AutoHideObj::OnDisable() {
  GameSignal::Battle().OnEndBattle.RemoveListeners(this);
  // Hidden only by its parent, it would stay out of the pool and play again in that unit's next
  // life.
  if (!GetNode().IsActiveInHierarchy()) GetNode().SetActive(false);
}

Routine AutoHideObj::HideLater() {
  co_await WaitSeconds(timeHide);
  GetNode().SetActive(false);
}
