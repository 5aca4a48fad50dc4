/// The time line behind a `Sequence` handle: it drives its members by its own clock.
#pragma once

#include <vector>

#include "engine/tweens/tween_job.h"

class SequenceJob : public TweenJob {
 public:
  explicit SequenceJob(Ref<const Object> owner) : TweenJob(owner, 0) {}

  /// Moves the point at which `Join` adds to the present end, and leaves a gap after it.
  void AppendInterval(float seconds);
  void Join(TweenJob& job) { Insert(_joinTime, job); }
  void Insert(double start, TweenJob& job);

 private:
  struct Member {
    double start;
    Ref<TweenJob> job;
  };

  void PlayPass(double time) override;
  void ShowPass(double time) override;
  void RewindPass() override;
  double NextStopInPass() const override;
  void EndLoops() override;

  std::vector<Member> _members;  // by start, then in the order they were added
  double _joinTime = 0;
};
