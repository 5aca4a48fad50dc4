#include "engine/tweens/tween_scheduler.h"

#include <algorithm>

// What a callback starts waits for the next frame, so a chain of instant tweens cannot hang this.
void TweenScheduler::Advance() {
  const std::size_t count = _jobs.size();
  for (std::size_t i = 0; i < count; ++i) _jobs[i]->Tick();
  std::erase_if(_jobs, [](const auto& job) { return !job->IsAlive(); });
}

void TweenScheduler::KillAll(const Object& target) {
  for (const auto& job : _jobs) {
    if (job->BelongsTo(target)) job->Kill();
  }
}

int TweenScheduler::LiveCount() const {
  return static_cast<int>(std::ranges::count_if(_jobs, &TweenJob::IsAlive));
}
