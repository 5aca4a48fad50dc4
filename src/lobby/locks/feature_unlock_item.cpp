/*
 * Asks UnlockFeatureData about its feature whenever the battle count or the age changes, and
 * switches two optional nodes in opposite ways by the answer.
 */
#include "lobby/locks/feature_unlock_item.h"

#include "engine/ui/button.h"
#include "framework/overlays/toast.h"
#include "framework/signals/game_signal.h"
#include "model/player/player_model.h"

void FeatureUnlockItem::OnEnable() {
  PlayerModel::PlayerBattleCount().onValueChange.AddListener(this,
                                                             &FeatureUnlockItem::OnValueChange);
  GameSignal::Battle().EvolveAge.AddListener(this, &FeatureUnlockItem::OnValueChange);
  // The argument is ignored. The call catches up with changes that were missed while the component
  // was disabled.
  OnValueChange(0);
}

void FeatureUnlockItem::OnDisable() {
  PlayerModel::PlayerBattleCount().onValueChange.RemoveListeners(this);
  GameSignal::Battle().EvolveAge.RemoveListeners(this);
}

void FeatureUnlockItem::Start() {
  if (!lockFeatureBtn) return;
  lockFeatureBtn->onClick.AddListener(this, &FeatureUnlockItem::ShowLockFeature);
}

void FeatureUnlockItem::OnValueChange(int) {
  // The first positive answer is kept, so later signals leave the nodes alone.
  if (_isUnlocked) return;
  _isUnlocked = UnlockFeatureData::GetInstance().IsUnlocked(type);
  if (lockGo) lockGo->SetActive(!_isUnlocked);
  if (disableWhenLockedGo) disableWhenLockedGo->SetActive(_isUnlocked);
}

void FeatureUnlockItem::ShowLockFeature() {
  Toast::Show(UnlockFeatureData::GetInstance().GetLockDescription(type));
}
