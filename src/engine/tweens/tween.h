/// Tweens change a value over time. One plays from the moment it is made, takes its start value
/// when it first advances, eases out-quad and counts scaled time unless told otherwise. It goes on
/// when its target is deactivated and dies when the target is destroyed.
///
///     _pop.Kill();
///     _pop = tween::NewSequence(this)
///                .Append(tween::Scale(content, 1.05f, 0.2f))
///                .Join(tween::Fade(group, 1, 0.2f))
///                .OnComplete([this] { OnShown(); });
#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/rect_transform.h"
#include "engine/tweens/ease.h"

class SequenceJob;
class TweenJob;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };
enum class TimeKind { Scaled, Real };

/// A handle. Every operation on one whose tween has ended, or on an empty one, does nothing.
class Tween {
 public:
  static constexpr int FOREVER = -1;

  Tween() = default;
  explicit Tween(TweenJob& job);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween UseRealTime(bool isRealTime = true) const;
  /// Dies with `owner` as well: for a callback that captures something other than the target.
  Tween SetOwner(Ref<const Object> owner) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  void Pause() const;
  void Play() const;
  void Restart() const;
  /// Ends it where it is; the completion callback does not run.
  void Kill() const;
  /// Jumps to the end and runs the completion callback.
  void Complete() const;

  /// Neither completed nor killed; it may be paused.
  bool IsActive() const;
  WaitUntil operator co_await() const;

 private:
  friend class Sequence;

  Ref<TweenJob> _job;
};

/// Tweens, pauses and callbacks on one time line. A tween that is added belongs to the sequence
/// and follows its clock. An empty sequence completes the next time tweens advance.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  /// After everything added so far.
  Sequence Append(Tween tween) const;
  /// Together with what was appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float seconds, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;

 private:
  SequenceJob* Job() const;
};

template <class T>
concept Fadeable = requires(T& target) {
  target.SetAlpha(target.Alpha());
};

namespace tween {

/// `owner` is what the callbacks capture, usually `this`; null when that lasts as long as the run.
Sequence NewSequence(Ref<const Object> owner);
Tween DelayedCall(Ref<const Object> owner, float seconds, std::function<void()> callback,
                  TimeKind time = TimeKind::Scaled);
Tween Value(Ref<const Object> owner, float from, float to, float seconds,
            std::function<void(float)> set);
/// The same, starting from what `get` answers when the tween first advances.
Tween To(Ref<const Object> owner, std::function<float()> get, std::function<void(float)> set,
         float to, float seconds);

Tween Move(Ref<Node> node, Vec2 worldPosition, float seconds);
Tween MoveX(Ref<Node> node, float worldX, float seconds);
Tween MoveY(Ref<Node> node, float worldY, float seconds);
Tween LocalMove(Ref<Node> node, Vec2 position, float seconds);
Tween LocalMoveY(Ref<Node> node, float y, float seconds);
Tween AnchorMove(Ref<RectTransform> rect, Vec2 position, float seconds);
Tween AnchorMoveX(Ref<RectTransform> rect, float x, float seconds);
Tween AnchorMoveY(Ref<RectTransform> rect, float y, float seconds);
Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds);
Tween Scale(Ref<Node> node, Vec2 scale, float seconds);
Tween Scale(Ref<Node> node, float scale, float seconds);
/// To, or by, a local rotation; either may pass a full turn.
Tween Rotate(Ref<Node> node, float degrees, float seconds);
Tween RotateBy(Ref<Node> node, float degrees, float seconds);
/// To a world position in `jumps` arcs of that height. Jumps and shakes run at even speed.
Tween Jump(Ref<Node> node, Vec2 worldPosition, float height, int jumps, float seconds);
/// Shakes the local position `vibrato` times a second, ever less, and ends where it began. Each
/// swing turns back from the last, give or take `randomness` degrees.
Tween Shake(Ref<Node> node, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90);
/// From where the node is through all the world points, at even speed before easing.
Tween Path(Ref<Node> node, std::vector<Vec2> points, float seconds, PathType type);

/// For graphics, sprites and canvas groups.
template <Fadeable T>
Tween Fade(Ref<T> target, float alpha, float seconds) {
  return To(
             target, [target] { return target->Alpha(); },
             [target](float value) { target->SetAlpha(value); }, alpha, seconds)
      .SetOwner(target);
}

/// For a filled image.
template <class T>
Tween Fill(Ref<T> image, float amount, float seconds) {
  return To(
             image, [image] { return image->FillAmount(); },
             [image](float value) { image->SetFillAmount(value); }, amount, seconds)
      .SetOwner(image);
}

/// Kills every tween whose target or owner this is.
void KillAll(const Object& target);
/// How many tweens are alive, the members of sequences included.
int LiveCount();

}  // namespace tween
