/*
 * Passes each operation of a handle on to the job behind it, and makes the jobs for new tweens.
 * The run's scheduler owns the jobs, while a handle holds only a `Ref` and checks it before use.
 * Setters change the shared job and return a copy of the handle, so calls can be chained and every
 * copy sees the change. Delay and loops belong before a tween is added to a sequence, which takes
 * its length at that moment.
 */
#include "engine/tweens/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"
#include "engine/tweens/change_job.h"
#include "engine/tweens/sequence_job.h"
#include "engine/tweens/tween_scheduler.h"

Tween::Tween(TweenJob& job) : _job(job) {}

Tween Tween::SetEase(Ease ease) const {
  if (_job) _job->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (_job) _job->delay = std::max(0.f, seconds);
  return *this;
}

// Any negative count means forever, and 0 is raised to 1, as at least one pass is played.
Tween Tween::SetLoops(int count, LoopType type) const {
  if (!_job) return *this;
  _job->loops = count < 0 ? FOREVER : std::max(count, 1);
  _job->loopType = type;
  return *this;
}

// Has no effect on a member of a sequence, which never ticks by itself: the setting of the
// sequence counts.
Tween Tween::UseRealTime(bool isRealTime) const {
  if (_job) _job->timeKind = isRealTime ? TimeKind::Real : TimeKind::Scaled;
  return *this;
}

Tween Tween::SetOwner(Ref<const Object> owner) const {
  if (IsActive()) _job->SetOwner(owner);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (IsActive()) _job->onUpdate = std::move(callback);
  return *this;
}

// Replaces an earlier callback instead of adding to it.
Tween Tween::OnComplete(std::function<void()> callback) const {
  if (IsActive()) _job->onComplete = std::move(callback);
  return *this;
}

void Tween::Pause() const {
  if (IsActive()) _job->SetPaused(true);
}

void Tween::Play() const {
  if (IsActive()) _job->SetPaused(false);
}

void Tween::Restart() const {
  if (IsActive()) _job->Restart();
}

void Tween::Kill() const {
  if (IsActive()) _job->Kill();
}

void Tween::Complete() const {
  if (IsActive()) _job->Complete();
}

bool Tween::IsActive() const { return _job && _job->IsActive(); }

// The wait holds its own copy of the handle, so a temporary can be awaited. It ends after a kill
// as well as after completion.
WaitUntil Tween::operator co_await() const {
  return WaitUntil([tween = *this] { return !tween.IsActive(); });
}

// An interval of 0 moves the join point to the present end. After 0.5 seconds of content the tween
// starts at 0.5, and a `Join` that follows starts there too.
Sequence Sequence::Append(Tween tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(Tween tween) const {
  if (Job() && tween._job) Job()->Join(*tween._job);
  return *this;
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
  if (Job() && tween._job) Job()->Insert(std::max(0.f, seconds), *tween._job);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (Job()) Job()->AppendInterval(seconds);
  return *this;
}

// `DelayedCall` starts a tween of its own at once; appending makes it a member, which stops it
// from ticking by itself.
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (!IsActive()) return *this;
  return Append(tween::DelayedCall(Job()->Target(), 0, std::move(callback)));
}

SequenceJob* Sequence::Job() const { return dynamic_cast<SequenceJob*>(_job.Get()); }

namespace tween {

Sequence NewSequence(Ref<const Object> owner) {
  return Sequence(PerRun<TweenScheduler>().Start<SequenceJob>(owner));
}

// The callback is the completion of a tween that changes nothing, so `Complete` runs it early and
// `Kill` drops it.
Tween DelayedCall(Ref<const Object> owner, float seconds, std::function<void()> callback,
                  TimeKind time) {
  return Tween(PerRun<TweenScheduler>().Start<ChangeJob>(owner, seconds))
      .UseRealTime(time == TimeKind::Real)
      .OnComplete(std::move(callback));
}

Tween Value(Ref<const Object> owner, float from, float to, float seconds,
            std::function<void(float)> set) {
  return To(
      owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween To(Ref<const Object> owner, std::function<float()> get, std::function<void(float)> set,
         float to, float seconds) {
  auto change = [get = std::move(get), set = std::move(set), to, from = 0.f](float share,
                                                                             bool isFirst) mutable {
    // Read once and kept in the closure, because `set` changes what `get` would answer later. From
    // 2 to 6, a share of 0.25 then sets 3.
    if (isFirst) from = get();
    set(std::lerp(from, to, share));
  };
  return Tween(StartChange(owner, seconds, std::move(change)));
}

void KillAll(const Object& target) { PerRun<TweenScheduler>().KillAll(target); }

int LiveCount() { return PerRun<TweenScheduler>().LiveCount(); }

}  // namespace tween
