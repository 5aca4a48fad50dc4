/*
 * Maps a share of time to a share of change, with small formulas chosen by a switch. The ends are
 * settled first, so each shape starts at exactly 0 and finishes at exactly 1, though the back and
 * elastic ones leave that range on the way.
 */
#include "engine/tweens/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Square(float x) { return x * x; }
float Cube(float x) { return x * x * x; }

float BackIn(float share) {
  constexpr float PULL = 1.70158f;  // draws back by a tenth of the way
  return Square(share) * ((PULL + 1) * share - PULL);
}

// A fall that lasts one unit of time, then three arcs, each half as long as the one before.
float BounceOut(float share) {
  constexpr float UNITS = 2.75f;
  const float time = share * UNITS;
  if (time < 1) return Square(time);
  float landing = 2;
  float halfArc = 0.5f;
  while (time > landing) {
    landing += halfArc;
    halfArc /= 2;
  }
  // `landing` is where the current arc ends, so its middle lies halfArc earlier. A share of 0.6 is
  // time 1.65, in the arc from 1 to 2: 1 - 0.25 + 0.15² = 0.7725.
  return 1 - Square(halfArc) + Square(time - (landing - halfArc));
}

float ElasticOut(float share) {
  constexpr float PERIOD = 0.3f;
  constexpr float HALVINGS = 10;
  return 1 - std::exp2(-HALVINGS * share) * std::cos(share * 2 * PI / PERIOD);
}

}  // namespace

float Eased(Ease ease, float share) {
  if (share <= 0) return 0;
  // Step needs this to arrive at all, and ElasticOut would end slightly above 1.
  if (share >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return share;
    case Ease::Step:
      return 0;
    case Ease::InSine:
      return 1 - std::cos(share * PI / 2);
    case Ease::OutSine:
      return std::sin(share * PI / 2);
    case Ease::InOutSine:
      return (1 - std::cos(share * PI)) / 2;
    case Ease::InQuad:
      return Square(share);
    case Ease::OutQuad:
      return 1 - Square(1 - share);
    case Ease::InOutQuad:
      return share < 0.5f ? 2 * Square(share) : 1 - 2 * Square(1 - share);
    case Ease::InCubic:
      return Cube(share);
    case Ease::OutCubic:
      return 1 - Cube(1 - share);
    case Ease::InBack:
      return BackIn(share);
    case Ease::OutBack:
      // An Out shape is its In shape run backwards and upside down.
      return 1 - BackIn(1 - share);
    case Ease::OutBounce:
      return BounceOut(share);
    case Ease::OutElastic:
      return ElasticOut(share);
  }
  return share;
}
