/// The time ship that takes off when the player moves on to a new timeline.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class ParticleEmitter;

class EffectTravel : public Component {
 public:
  /// The light in which the ship rests.
  Ref<Node> bg;
  Ref<Node> shadow;
  /// The ship and the two ends of its flight have the same parent.
  Ref<Node> ufo;
  Ref<Node> posBegin;
  Ref<Node> posFly;
  std::vector<Ref<ParticleEmitter>> particleSystems;

  /// The callback may be empty. A flight that is hidden ends at once, so that nothing can happen
  /// elsewhere in the game before the callback has run.
  void OnStar(std::function<void()> actionOnComplete);

 private:
  void OnDisable() override { _flight.Complete(); }
  void PlaceShip(float share);
  void Rest();

  Tween _flight;
};

/// Fills `parent`, which should clip it.
EffectTravel& AddEffectTravel(Node& parent);
