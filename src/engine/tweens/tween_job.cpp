/*
 * Moves a job's clock through its delay and passes. `Tick` adds the frame's time for a job that
 * stands alone, while a sequence calls `Reach`, `Show` and `Rewind` on its members. `Reach` plays
 * or shows one pass and leaves its end to `EndPass`. Callbacks may pause, restart or complete the
 * job in the middle of this, so the code compares `_disturbances` before and after them and stops
 * if it has changed.
 */
#include "engine/tweens/tween_job.h"

#include <algorithm>
#include <limits>

#include "engine/core/guarded.h"
#include "engine/core/time.h"

namespace {

std::string NameOf(const Object* object) {
  if (const auto* node = dynamic_cast<const Node*>(object)) return node->Name();
  if (const auto* component = dynamic_cast<const Component*>(object)) return component->Name();
  return "tween";
}

}  // namespace

// `_hasTarget` records whether a target was given, which tells a destroyed target from one that
// was null from the start.
TweenJob::TweenJob(Ref<const Object> target, float seconds)
    : _duration(std::max(0.f, seconds)),
      _target(target),
      _name(NameOf(target.Get())),
      _startFrame(Time::FrameCount()),
      _hasTarget(target) {}

void TweenJob::SetOwner(Ref<const Object> owner) {
  _owner = owner;
  _hasOwner = true;
}

bool TweenJob::IsAlive() const {
  if (_isKilled || (_hasTarget && !_target) || (_hasOwner && !_owner)) return false;
  return _isMember ? _sequence && _sequence->IsAlive() : !_isFinished;
}

// A pass that takes no time is played once: looping it would never let the frame go on.
bool TweenJob::IsInstant() const { return _duration <= Time::TOLERANCE; }

// A delay of 0.5 and 3 loops of 2 seconds make 6.5. An instant tween counts its delay alone,
// whatever its loops.
double TweenJob::Length() const {
  if (IsInstant()) return delay;
  return loops < 0 ? std::numeric_limits<double>::infinity() : delay + _duration * loops;
}

void TweenJob::SetPaused(bool isPaused) {
  if (_isMember || _isPaused == isPaused) return;
  _isPaused = isPaused;
  ++_disturbances;
}

void TweenJob::Restart() {
  if (_isMember) return;
  _isPaused = false;
  _startFrame = Time::FrameCount();
  Rewind();
}

// Endless loops are cut first, since the advance below runs until the job ends. `_isCompleting`
// makes a call from one of its callbacks do nothing.
void TweenJob::Complete() {
  if (_isCompleting) return;
  _isCompleting = true;
  ++_disturbances;
  EndLoops();
  AdvanceTo(std::numeric_limits<double>::max());
  _isCompleting = false;
}

void TweenJob::EndLoops() {
  if (loops < 0) loops = _loop + 1;
}

void TweenJob::Tick() {
  if (_isMember || _isPaused || !IsAlive()) return;
  const float delta = timeKind == TimeKind::Real ? Time::RealDelta() : Time::Delta();
  // The time of the frame in which it started had passed before it did.
  AdvanceTo(_elapsed + (_startFrame == Time::FrameCount() ? 0 : delta));
}

bool TweenJob::IsUndisturbedSince(unsigned disturbances) const {
  return _disturbances == disturbances && IsActive();
}

// The way back runs no callbacks inside the pass, so its only stop is its end.
double TweenJob::NextStop() const {
  if (!_isUnderWay) return delay;
  return PassStart() + (IsWayBack(_loop) ? _duration : NextStopInPass());
}

// With delay 1 and two plain passes of 2, going from 0.5 to 4 stops at 1, 3 and 4. The body runs
// at least once, so a step of no time still reaches what is due.
void TweenJob::AdvanceTo(double time) {
  const unsigned disturbances = _disturbances;
  do {
    Reach(std::clamp(NextStop(), _elapsed, time));
  } while (IsUndisturbedSince(disturbances) && _elapsed < time);
}

void TweenJob::Reach(double time) {
  _elapsed = time;
  if (time + Time::TOLERANCE < delay) return;
  _isUnderWay = true;

  const unsigned disturbances = _disturbances;
  // The tolerance counts a pass as over when rounding leaves it just short, and the pass is then
  // played to its exact end.
  const bool isPassOver = time - PassStart() + Time::TOLERANCE >= _duration;
  const double passTime = isPassOver ? _duration : std::max(time - PassStart(), 0.0);
  if (IsWayBack(_loop)) {
    ShowPass(_duration - passTime);
  } else {
    PlayPass(passTime);
  }
  if (IsUndisturbedSince(disturbances)) Notify(onUpdate);
  if (IsUndisturbedSince(disturbances) && isPassOver) EndPass();
}

void TweenJob::EndPass() {
  if (IsInstant() || (loops >= 0 && _loop + 1 >= loops)) {
    // Set before the callback, so that the handle already counts as ended inside it.
    _isFinished = true;
    // Going into a way back rewinds nothing, as that pass starts from the end state.
    Notify(onComplete);
  } else if (!IsWayBack(++_loop)) {
    RewindPass();
  }
}

// Works from the time alone and leaves `_elapsed` and `_loop` as they are. With delay 1 and 3
// loops of 2, time 8 gives 7 played; the loop is held at the last, index 2, and shown at its end.
void TweenJob::Show(double time) {
  if (IsInstant()) return ShowPass(0);
  const double played = std::max(time - delay, 0.0);
  const int wholeLoops = static_cast<int>(played / _duration);
  const int loop = loops < 0 ? wholeLoops : std::min(wholeLoops, loops - 1);
  const double passTime = std::min(played - loop * _duration, _duration);
  ShowPass(IsWayBack(loop) ? _duration - passTime : passTime);
}

// Counts as a disturbance, so an advance that is running stops instead of going on from its old
// time.
void TweenJob::Rewind() {
  ++_disturbances;
  _elapsed = 0;
  _loop = 0;
  _isUnderWay = false;
  _isFinished = false;
  RewindPass();
}

void TweenJob::Notify(const std::function<void()>& callback) {
  if (callback) Guarded(_name, callback);
}
