/// The pooled coin that a kill or a hit on the enemy crystal leaves: it hops off the lane, lies
/// there a moment and flies to the counter. One that is put away early never arrives.
#pragma once

#include <functional>

#include "engine/scene/template.h"
#include "engine/tweens/tween.h"

class DroppedCoin : public Component {
 public:
  /// Goes back to the pool on arrival, and then calls `onArrive`.
  void Drop(Ref<Node> destination, std::function<void()> onArrive);

  /// A random place on a band above or below the lane.
  static Vec2 GetDropCoinPosition();

 private:
  void OnDisable() override { _jump.Kill(); }
  Routine FlyCoinEffect(Ref<Node> destination, std::function<void()> onArrive);

  Tween _jump;
};

TemplateOf<DroppedCoin> DroppedCoinTemplate();
