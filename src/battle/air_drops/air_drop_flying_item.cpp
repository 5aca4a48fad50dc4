/*
 * Carries one offer from OnSpawn until PutAway returns the node to the pool, which happens at the
 * end of the path, on a tap during the fight or when the battle ends.
 */
#include "battle/air_drops/air_drop_flying_item.h"

#include "battle/control/battle_controller.h"
#include "battle/popups/air_drop_popup.h"
#include "framework/pool/kr_pool.h"
#include "framework/signals/game_signal.h"

void AirDropFlyingItem::OnEnable() {
  GameSignal::Battle().OnEndBattle.AddListener(this, &AirDropFlyingItem::PutAway);
}

void AirDropFlyingItem::OnDisable() {
  GameSignal::Battle().OnEndBattle.RemoveListeners(this);
  // A tween left running would go on moving a pooled node.
  _moveTween.Kill();
}

void AirDropFlyingItem::OnSpawn(AirDropBuffs buffs, const std::vector<Vec2>& path, float seconds) {
  _buffs = std::move(buffs);
  _moveTween.Kill();
  GetNode().SetPosition(path.front());
  // The node already stands on the first point, so the tween gets only the rest.
  _moveTween = tween::Path(GetNode(), {path.begin() + 1, path.end()}, seconds, PathType::CatmullRom)
                   .SetEase(Ease::Linear)
                   .OnComplete([this] { PutAway(); });
}

void AirDropFlyingItem::OnPointerClick(const PointerEvent& /*event*/) {
  if (!BattleController::IsFighting()) return;
  // The popup gets its own copy, as this item may be back in use with another offer by the time
  // the callback runs.
  AirDropPopup::OpenViewAsync([buffs = _buffs](AirDropPopup& popup) { popup.ShowViews(buffs); });
  PutAway();
}

void AirDropFlyingItem::PutAway() { KRPool::DeSpawn(GetNode()); }
