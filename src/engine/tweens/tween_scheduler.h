/// Owns the tweens of a run and advances them once a frame, in the order they were made. An ended
/// tween is freed only after that, so a callback may end whatever it likes.
#pragma once

#include <memory>
#include <vector>

#include "engine/tweens/tween_job.h"

class TweenScheduler {
 public:
  template <class Job, class... Args>
  Job& Start(Args&&... args) {
    return static_cast<Job&>(
        *_jobs.emplace_back(std::make_unique<Job>(std::forward<Args>(args)...)));
  }

  void Advance();
  void KillAll(const Object& target);
  int LiveCount() const;

 private:
  std::vector<std::unique_ptr<TweenJob>> _jobs;
};
