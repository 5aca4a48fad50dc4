/*
 * Switches off its own node once the player's age is high enough, and until then answers taps with
 * a toast.
 */
#include "lobby/locks/lock_button.h"

#include "engine/ui/button.h"
#include "framework/overlays/toast.h"
#include "framework/signals/game_signal.h"
#include "model/player/player_model.h"

void LockButton::OnEnable() {
  // Listening comes first, because the check may disable this very object.
  GameSignal::Battle().EvolveAge.AddListener(this, &LockButton::CheckUnlock);
  CheckUnlock(PlayerModel::PlayerAgeInfo().currentUnlockAge);
}

void LockButton::OnDisable() { GameSignal::Battle().EvolveAge.RemoveListeners(this); }

void LockButton::Start() {
  btnToast->onClick.AddListener(this, &LockButton::ShowNotificationNotEnoughAge);
}

void LockButton::CheckUnlock(int age) {
  // With `ageUnlock` at 1, age 0 keeps the cover and age 1 hides it. No branch switches the node
  // on again.
  if (age >= ageUnlock) GetNode().SetActive(false);
}

void LockButton::ShowNotificationNotEnoughAge() {
  Toast::Show("You need to Evolve to Stone Ages(Age 2)\nto unlock it");
}
