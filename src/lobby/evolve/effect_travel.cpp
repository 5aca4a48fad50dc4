/*
 * Flies the ship from `posBegin` to `posFly`. `OnStar` hides the light and the shadow and starts
 * the particles; when the tween completes, the callback runs first and `Rest` then puts the scene
 * back.
 */
#include "lobby/evolve/effect_travel.h"

#include <cmath>

#include "engine/drawing/particle_emitter.h"
#include "engine/scene/node.h"

namespace {

constexpr float FLIGHT_TIME = 1.5f;  // seconds

float EaseInExponentially(float share) {
  constexpr float DOUBLINGS = 10;
  // Doubles ten times over the flight: 1/1024 at the start, 1/32 halfway, 1 at the end.
  return std::exp2(DOUBLINGS * (share - 1));
}

}  // namespace

void EffectTravel::OnStar(std::function<void()> actionOnComplete) {
  shadow->SetActive(false);
  bg->SetActive(false);
  for (const auto& particles : particleSystems) particles->Play();

  // Linear, because the lambda does the easing itself.
  _flight = tween::Value(this, 0, 1, FLIGHT_TIME,
                         [this](float share) { PlaceShip(EaseInExponentially(share)); })
                .SetEase(Ease::Linear)
                .OnComplete([this, actionOnComplete = std::move(actionOnComplete)] {
                  if (actionOnComplete) actionOnComplete();
                  Rest();
                });
}

void EffectTravel::PlaceShip(float share) {
  const Vec2 start = posBegin->LocalPosition();
  ufo->SetLocalPosition(start + (posFly->LocalPosition() - start) * share);
}

void EffectTravel::Rest() {
  shadow->SetActive(true);
  bg->SetActive(true);
  PlaceShip(0);
  for (const auto& particles : particleSystems) particles->Stop();
}
