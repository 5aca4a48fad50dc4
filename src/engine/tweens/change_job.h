/// The time line of a tween that changes one thing.
#pragma once

#include <functional>

#include "engine/tweens/tween_job.h"

class ChangeJob : public TweenJob {
 public:
  /// Gets the eased share of the way. The first call, and only that, has `isFirst` set: the
  /// moment to take the start value.
  using Change = std::function<void(float share, bool isFirst)>;

  ChangeJob(Ref<const Object> target, float seconds, Change change)
      : TweenJob(target, seconds), _change(std::move(change)) {}

 private:
  void PlayPass(double time) override;
  void ShowPass(double time) override;
  void RewindPass() override { ShowPass(0); }
  void Apply(float share);

  Change _change;
  bool _hasBegun = false;
};
