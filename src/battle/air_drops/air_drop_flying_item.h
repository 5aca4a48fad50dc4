/// The pooled crate that carries an offer across the battlefield. A finger holds it still, and a
/// tap opens the offer while the fight is on; one that reaches the end of its path is lost.
#pragma once

#include <vector>

#include "battle/air_drops/air_drop_buff_info.h"
#include "engine/input/pointer.h"
#include "engine/tweens/tween.h"

class AirDropFlyingItem : public Component, public PointerHandler {
 public:
  /// `path` holds two or more points of the world.
  void OnSpawn(AirDropBuffs buffs, const std::vector<Vec2>& path, float seconds);

  void OnPointerDown(const PointerEvent& /*event*/) override { _moveTween.Pause(); }
  void OnPointerUp(const PointerEvent& /*event*/) override { _moveTween.Play(); }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PutAway();

  AirDropBuffs _buffs;
  Tween _moveTween;
};
