#include "engine/tweens/sequence_job.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

void SequenceJob::AppendInterval(float seconds) {
  _joinTime = _duration;
  _duration += std::max(0.f, seconds);
}

// A member that is dead already still takes its time, so that the rest keeps its timing.
void SequenceJob::Insert(double start, TweenJob& job) {
  if (job._isMember || job._isFinished || &job == this) return;
  job._isMember = true;
  job._sequence = this;
  _members.insert(std::ranges::upper_bound(_members, start, {}, &Member::start), {start, job});
  _duration = std::max(_duration, start + job.Length());
}

// Members are walked by index and copied, because a callback may add more.
void SequenceJob::PlayPass(double time) {
  const unsigned disturbances = _disturbances;
  for (std::size_t i = 0; i < _members.size() && IsUndisturbedSince(disturbances); ++i) {
    const auto [start, job] = _members[i];
    if (start > time + Time::TOLERANCE) return;
    if (job && job->IsActive()) job->Reach(std::max(time - start, 0.0));
  }
}

// Backward, so that of two members which change the same value the earlier has the last word.
void SequenceJob::ShowPass(double time) {
  for (std::size_t i = _members.size(); i-- > 0;) {
    const auto [start, job] = _members[i];
    if (job && job->IsAlive() && start + job->Length() >= time) job->Show(time - start);
  }
}

void SequenceJob::RewindPass() {
  for (std::size_t i = _members.size(); i-- > 0;) {
    const Ref<TweenJob> job = _members[i].job;
    if (job && job->IsAlive()) job->Rewind();
  }
}

double SequenceJob::NextStopInPass() const {
  double stop = _duration;
  for (const auto& [start, job] : _members) {
    if (start >= stop) break;
    if (job && job->IsActive()) stop = std::min(stop, start + job->NextStop());
  }
  return stop;
}

void SequenceJob::EndLoops() {
  TweenJob::EndLoops();
  if (std::isfinite(_duration)) return;
  // An endless member made the sequence endless, and what was appended after it never starts.
  std::erase_if(_members, [](const Member& member) { return !std::isfinite(member.start); });
  _duration = 0;
  for (const auto& [start, job] : _members) {
    if (!job) continue;
    job->EndLoops();
    _duration = std::max(_duration, start + job->Length());
  }
}
