/// The time line of a tween that changes one thing, or nothing at all: a delayed call.
#pragma once

#include <utility>

#include "engine/core/per_run.h"
#include "engine/tweens/tween_job.h"
#include "engine/tweens/tween_scheduler.h"

class ChangeJob : public TweenJob {
 public:
  using TweenJob::TweenJob;

 private:
  /// Gets the eased share of the way. The first call, and only that, has `isFirst` set: the
  /// moment to take the start value.
  virtual void Change(float /*share*/, bool /*isFirst*/) {}

  void PlayPass(double time) override;
  void ShowPass(double time) override;
  void RewindPass() override { ShowPass(0); }
  void Apply(float share);

  bool _hasBegun = false;
};

/// Holds its change inside itself, so that a tween is a single recycled block.
template <class Function>
class ChangeJobOf final : public ChangeJob {
 public:
  ChangeJobOf(Ref<const Object> target, float seconds, Function change)
      : ChangeJob(target, seconds), _change(std::move(change)) {}

 private:
  void Change(float share, bool isFirst) override { _change(share, isFirst); }

  Function _change;
};

/// Starts a tween that calls `change(share, isFirst)` as it would `ChangeJob::Change`.
template <class Function>
ChangeJob& StartChange(Ref<const Object> target, float seconds, Function change) {
  return PerRun<TweenScheduler>().Start<ChangeJobOf<Function>>(target, seconds, std::move(change));
}
