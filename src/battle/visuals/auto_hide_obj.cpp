#include "battle/visuals/auto_hide_obj.h"

#include "framework/signals/game_signal.h"

// For its whole life rather than for each showing, which would cost a pooled effect a listener
// each time.
void AutoHideObj::Awake() {
  GameSignal::Battle().OnEndBattle.AddListener(this, &AutoHideObj::EndGame);
}

void AutoHideObj::EndGame() {
  if (IsActiveAndEnabled()) GetNode().SetActive(false);
}

void AutoHideObj::OnEnable() {
  _action.Stop();
  _action = StartRoutine(HideLater());
}

void AutoHideObj::OnDisable() {
  // Hidden only by its parent, it would stay out of the pool and play again in that unit's next
  // life.
  if (!GetNode().IsActiveInHierarchy()) GetNode().SetActive(false);
}

Routine AutoHideObj::HideLater() {
  co_await WaitSeconds(timeHide);
  GetNode().SetActive(false);
}
