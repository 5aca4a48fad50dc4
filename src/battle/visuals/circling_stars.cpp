/*
 * Draws three evenly spaced stars on a flat ellipse, placed by the clock alone, so no state is
 * carried between frames.
 */
#include "battle/visuals/circling_stars.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/drawing/painter.h"

namespace {

constexpr int STAR_COUNT = 3;
constexpr double TURNS_PER_SECOND = 0.9;
constexpr Vec2 ORBIT{0.27f, 0.08f};
constexpr float STAR_WIDTH = 0.22f;
/// How much larger a star is in front than at the sides.
constexpr float PERSPECTIVE = 0.2f;
constexpr float RIM_SCALE = 1.35f;
constexpr Color RIM = Color::Hex(0x3b2417);

}  // namespace

void CirclingStars::Draw(Painter& painter) {
  for (int i = 0; i < STAR_COUNT; ++i) {
    const double turns = Time::Now() * TURNS_PER_SECOND + static_cast<double>(i) / STAR_COUNT;
    // Whole turns are dropped while still in double, which keeps the float angle precise however
    // large the time grows.
    const float angle = static_cast<float>(std::fmod(turns, 1)) * 360 * RADIANS_PER_DEGREE;
    const Vec2 place = ORBIT * Vec2{std::cos(angle), std::sin(angle)};
    // The sine is -1 at the lowest point, the front, so a star is 1.2 times its width there and
    // 0.8 times behind.
    const Vec2 scale{STAR_WIDTH * (1 - PERSPECTIVE * std::sin(angle)) / _star.Size().x};
    painter.Paint(_star, Affine::Compose(place, 0, scale * RIM_SCALE), RIM);
    painter.Paint(_star, Affine::Compose(place, 0, scale), GetColor());
  }
}
