#include "lobby/tutorial/pointing_hand.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "lobby/tutorial/tutorial_guide.h"

namespace {

/// Tried in turn: straight from above, where the speech bubble leaves room, then ever more
/// aslant, round to below; then all of that again with a smaller hand, for a crowded screen.
constexpr float TURN_STEP = 20;  // degrees
constexpr int TURNS = 9;         // to each side
constexpr std::array SCALES{1.f, 0.8f};

/// The hand as circles along the line from its fingertip to its wrist, at its full size.
struct Disc {
  float along;
  float radius;
};
constexpr std::array HAND{Disc{18, 24}, Disc{64, 38}, Disc{120, 72}, Disc{168, 70}};

Vec2 Direction(float angle) {
  const float radians = angle * std::numbers::pi_v<float> / 180;
  return {std::sin(radians), std::cos(radians)};
}

/// Where the line from the control's middle toward `direction` leaves it, less the dip.
Vec2 Fingertip(const Rect& control, Vec2 direction, float dip) {
  constexpr float TINY = 1e-4f;
  const Vec2 half = control.Size() / 2.f;
  const float toSide = std::abs(direction.x) > TINY ? half.x / std::abs(direction.x) : INFINITY;
  const float toEnd = std::abs(direction.y) > TINY ? half.y / std::abs(direction.y) : INFINITY;
  return control.Center() + direction * (std::min(toSide, toEnd) - dip);
}

bool Touches(const Rect& box, Vec2 centre, float radius) {
  const Vec2 nearest = glm::clamp(centre, box.min, box.max);
  return glm::length(centre - nearest) < radius;
}

}  // namespace

void PointingHand::Aim(const Rect& control) {
  const std::vector<Rect> words = WordsWithin(*screen);
  const Rect onScreen = screen->LocalRect();
  const auto fits = [&](const Pose& pose) {
    const Vec2 direction = Direction(pose.angle);
    const Vec2 tip = Fingertip(control, direction, dip);
    for (const float drawnBack : {0.f, bob / 2, bob}) {
      for (const Disc& disc : HAND) {
        const Vec2 centre = tip + direction * (disc.along + drawnBack) * pose.scale;
        const float radius = disc.radius * pose.scale;
        const Rect room{onScreen.min + radius, onScreen.max - radius};
        if (!room.Contains(centre)) return false;
        for (const Rect& word : words) {
          if (Touches(word, centre, radius)) return false;
        }
      }
    }
    return true;
  };

  _pose = {};
  for (const float scale : SCALES) {
    for (int turn = 0; turn <= 2 * TURNS; ++turn) {
      const float side = turn % 2 == 0 ? 1.f : -1.f;
      const Pose pose{side * TURN_STEP * static_cast<float>((turn + 1) / 2), scale};
      if (fits(pose)) {
        _pose = pose;
        Follow(control);
        return;
      }
    }
  }
  Follow(control);
}

void PointingHand::Follow(const Rect& control) {
  const Vec2 direction = Direction(_pose.angle);
  const Vec2 tip = Fingertip(control, direction, dip);
  const Node& parent = *GetNode().Parent();
  GetNode().SetLocalPosition(parent.ToWorld().Inverse().Point(screen->ToWorld().Point(tip)));
  GetNode().SetLocalRotation(-_pose.angle);
  GetNode().SetLocalScale(_pose.scale);

  const Disc& palm = HAND.back();
  const Vec2 wrist = tip + direction * (palm.along + bob) * _pose.scale;
  const float radius = palm.radius * _pose.scale;
  _reach = {glm::min(tip, wrist) - radius, glm::max(tip, wrist) + radius};
}
