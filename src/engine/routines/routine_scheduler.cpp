/*
 * Runs each started routine as a task that holds a chain of coroutine frames. `Start` runs a task
 * up to its first wait; from then on `Resume` asks the tasks waiting for a phase whether their
 * wait is over, and runs those on to the next wait. `_innermost` is the frame to resume, and the
 * `caller` links lead from it back to the outermost one.
 */
#include "engine/routines/routine_scheduler.h"

#include "engine/core/guarded.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

RoutineTask::RoutineTask(Routine routine, Component& host)
    : _outermost(std::move(routine)), _host(host), _hasEnded(!_outermost._frame) {
  if (!_hasEnded) Enter(_outermost._frame);
}

void RoutineTask::Enter(Routine::Frame frame) {
  frame.promise().task = this;
  _innermost = frame;
}

void RoutineTask::WaitFor(const Wait& wait) {
  _wait = &wait;
  _waitingSinceFrame = Time::FrameCount();
}

void RoutineTask::Run() {
  _wait = nullptr;
  _isExecuting = true;
  while (!_wait && !_hasEnded) RunInnermost();
  _isExecuting = false;
  if (_hasEnded) Stop();
}

void RoutineTask::RunInnermost() {
  const Routine::Frame frame = _innermost;
  frame.resume();
  if (!frame.done()) return;

  // A finished inner routine hands over to its caller, where `await_resume` rethrows its failure.
  // Without a caller the task is over, and the failure is logged instead.
  _innermost = frame.promise().caller;
  if (_innermost) return;
  _hasEnded = true;
  if (!frame.promise().failure) return;
  try {
    std::rethrow_exception(frame.promise().failure);
  } catch (...) {
    ReportFailure();
  }
}

void RoutineTask::ResumeIfDue(RoutinePhase phase) {
  if (_hasEnded || _wait->Phase() != phase) return;
  // A wait begun in frame 10 is first tested in frame 11, even if this phase of frame 10 is still
  // to come.
  if (phase == RoutinePhase::Frame && _waitingSinceFrame == Time::FrameCount()) return;

  bool isOver = false;
  _isExecuting = true;  // a condition is game code too, and may stop its own routine
  try {
    isOver = _wait->IsOver();
  } catch (...) {
    ReportFailure();
    _hasEnded = true;
  }
  _isExecuting = false;
  if (isOver || _hasEnded) Run();
}

void RoutineTask::Stop() {
  _hasEnded = true;
  // Frames cannot be destroyed while their own code runs. Then only the flag is set, and `Run`
  // calls `Stop` again once control is back.
  if (!_isExecuting) _outermost = {};
}

void RoutineTask::ReportFailure() const { LogCurrentException(_host ? _host->Name() : "routine"); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component& host) {
  RoutineTask& task = *_tasks.emplace_back(std::make_unique<RoutineTask>(std::move(routine), host));
  const RoutineHandle handle(task);
  // Comes before `Run`, so that a host deactivated by the routine's first stretch already knows
  // the routine and stops it.
  host.Adopt(handle);
  task.Run();
  return handle;
}

void RoutineScheduler::Resume(RoutinePhase phase) {
  // Routines started on the way have had their turn already.
  const std::size_t count = _tasks.size();
  // Resumed code may start routines and make `_tasks` reallocate, so this goes by index, not by
  // iterator.
  for (std::size_t i = 0; i < count; ++i) _tasks[i]->ResumeIfDue(phase);
  if (phase == RoutinePhase::EndOfFrame) {
    std::erase_if(_tasks, [](const auto& task) { return task->HasEnded(); });
  }
}
