/*
 * Builds the tweens that move, size, scale, turn and shake nodes. Most go through Change, which
 * takes the start value at the first advance and not when the tween is created, so a delayed tween
 * starts from wherever the node is by then. Each advance computes the value from that start and
 * the eased share, not from the previous step, so errors do not add up and a share of 0 leads back
 * to the start.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/tweens/change_job.h"
#include "engine/tweens/route.h"
#include "engine/tweens/tween.h"

namespace {

// A type of its own, by which PerRun looks up the random source for shakes.
struct ShakeRandom : RandomSource {};

/// Calls `apply(node, from, share)`, where `from` is what `get` answered at the first advance.
template <class T, class Get, class Apply>
Tween Change(Ref<T> node, float seconds, Get get, Apply apply) {
  using Start = std::invoke_result_t<Get, T&>;
  // Mutable because the closure itself stores `from` between advances.
  auto change = [node, get, apply, from = Start{}](float share, bool isFirst) mutable {
    if (isFirst) from = std::invoke(get, *node);
    apply(*node, from, share);
  };
  return Tween(StartChange(node, seconds, std::move(change))).SetOwner(node);
}

// The share may leave the range from 0 to 1 under a back or elastic ease; the mix then runs past
// either end, which makes the overshoot.
template <class T, class Value>
Tween Blend(Ref<T> node, Value (T::*get)() const, void (T::*set)(Value), Value to, float seconds) {
  return Change(node, seconds, get, [set, to](T& target, Value from, float share) {
    (target.*set)(glm::mix(from, to, share));
  });
}

/// Leaves the other coordinate to whoever else moves the node.
template <class T>
Tween BlendAxis(Ref<T> node, Vec2 (T::*get)() const, void (T::*set)(Vec2), float Vec2::*axis,
                float to, float seconds) {
  return Change(node, seconds, get, [get, set, axis, to](T& target, Vec2 from, float share) {
    // Read afresh at each advance, so that a MoveX and a MoveY can run on one node at once.
    // Writing back the whole of `from` would undo the other's work.
    Vec2 value = (target.*get)();
    value.*axis = std::lerp(from.*axis, to, share);
    (target.*set)(value);
  });
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec2> ShakeOffsets(int swings, Vec2 strength, float randomness) {
  RandomSource& random = PerRun<ShakeRandom>();
  // One more point than there are swings; the first and the last stay zero, so the shake starts
  // and ends at rest.
  std::vector<Vec2> offsets(swings + 1, Vec2{0, 0});
  float degrees = random.Range(0.f, 360.f);
  for (int swing = 1; swing < swings; ++swing) {
    // Fades the strength evenly: four swings have turning points at 1, 0.75 and 0.5 of it.
    const float left = 1 - static_cast<float>(swing - 1) / swings;
    const float angle = degrees * RADIANS_PER_DEGREE;
    offsets[swing] = Vec2{std::cos(angle), std::sin(angle)} * strength * left;
    // Each point lies roughly opposite the last, give or take `randomness` degrees.
    degrees += 180 + random.Range(-randomness, randomness);
  }
  return offsets;
}

}  // namespace

namespace tween {

Tween Move(Ref<Node> node, Vec2 worldPosition, float seconds) {
  return Blend(node, &Node::Position, &Node::SetPosition, worldPosition, seconds);
}

Tween MoveX(Ref<Node> node, float worldX, float seconds) {
  return BlendAxis(node, &Node::Position, &Node::SetPosition, &Vec2::x, worldX, seconds);
}

Tween MoveY(Ref<Node> node, float worldY, float seconds) {
  return BlendAxis(node, &Node::Position, &Node::SetPosition, &Vec2::y, worldY, seconds);
}

Tween LocalMove(Ref<Node> node, Vec2 position, float seconds) {
  return Blend(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween LocalMoveY(Ref<Node> node, float y, float seconds) {
  return BlendAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::y, y, seconds);
}

Tween AnchorMove(Ref<RectTransform> rect, Vec2 position, float seconds) {
  return Blend(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
               position, seconds);
}

Tween AnchorMoveX(Ref<RectTransform> rect, float x, float seconds) {
  return BlendAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                   &Vec2::x, x, seconds);
}

Tween AnchorMoveY(Ref<RectTransform> rect, float y, float seconds) {
  return BlendAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                   &Vec2::y, y, seconds);
}

Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds) {
  return Blend(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

Tween Scale(Ref<Node> node, Vec2 scale, float seconds) {
  return Blend<Node, Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween Scale(Ref<Node> node, float scale, float seconds) {
  return Scale(node, Vec2{scale, scale}, seconds);
}

// Blends the plain number of degrees, not the shorter way round: from 350 to 10 it turns back by
// 340.
Tween Rotate(Ref<Node> node, float degrees, float seconds) {
  return Blend(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds);
}

// The end is relative to the rotation at the first advance, and 720 degrees make two full turns.
Tween RotateBy(Ref<Node> node, float degrees, float seconds) {
  const auto turn = [degrees](Node& target, float from, float share) {
    target.SetLocalRotation(from + degrees * share);
  };
  return Change(node, seconds, &Node::LocalRotation, turn);
}

Tween Jump(Ref<Node> node, Vec2 worldPosition, float height, int jumps, float seconds) {
  const auto leap = [worldPosition, height, jumps](Node& target, Vec2 from, float share) {
    // Restarts from 0 with each jump. The parabola below peaks at `height` when arc is 0.5: with
    // two jumps, at shares 0.25 and 0.75. At share 1 the fraction is 0, so the node lands exactly
    // on its goal.
    const float arc = glm::fract(share * jumps);
    target.SetPosition(glm::mix(from, worldPosition, share) +
                       Vec2{0, 4 * height * arc * (1 - arc)});
  };
  // A linear ease gives all jumps the same length in time.
  return Change(node, seconds, &Node::Position, leap).SetEase(Ease::Linear);
}

Tween Shake(Ref<Node> node, float seconds, Vec2 strength, int vibrato, float randomness) {
  // A vibrato of 10 over half a second gives 5 swings. At least two are needed, since a single one
  // would run from rest to rest without a turning point.
  const int swings = std::max(2, static_cast<int>(vibrato * seconds));
  // The offsets are drawn once, when the tween is created, and stay the same however often it is
  // played.
  const auto shake = [swings, offsets = ShakeOffsets(swings, strength, randomness)](
                         Node& target, Vec2 rest, float share) {
    // An overshooting ease set later could push the share out of range, and it picks an index
    // here.
    const float done = Clamp01(share) * swings;
    // At share 1 `done` equals `swings`; staying on the last swing keeps swing + 1 inside the
    // offsets and ends at rest.
    const int swing = std::min(static_cast<int>(done), swings - 1);
    // Leaves each turning point fast and slows down towards the next.
    const float within = Eased(Ease::OutQuad, done - swing);
    target.SetLocalPosition(rest + glm::mix(offsets[swing], offsets[swing + 1], within));
  };
  return Change(node, seconds, &Node::LocalPosition, shake).SetEase(Ease::Linear);
}

Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds, PathType type) {
  // Bypasses Change because the route keeps the start itself. StartFrom must come before the first
  // At, and the closure is mutable because it alters the route.
  auto travel = [node, route = Route(std::move(points), type)](float share, bool isFirst) mutable {
    if (isFirst) route.StartFrom(node->Position());
    node->SetPosition(route.At(share));
  };
  return Tween(StartChange(node, seconds, std::move(travel))).SetOwner(node);
}

}  // namespace tween
