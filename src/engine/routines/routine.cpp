/*
 * Ties coroutines to the scheduler. Awaiting a `Routine` or a `Wait` only records it in the
 * `RoutineTask` that the promise points to; the task then decides what to resume and when.
 */
#include "engine/routines/routine.h"

#include "engine/core/time.h"
#include "engine/routines/routine_scheduler.h"

// Resumes nothing itself. Control returns to the loop in `RoutineTask::Run`, which finds no wait
// set and goes on with the entered frame.
void Routine::await_suspend(Frame caller) {
  _frame.promise().caller = caller;
  caller.promise().task->Enter(_frame);
}

void Routine::await_resume() const {
  // An empty routine has no frame and never suspends its caller, hence the null check.
  if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) const { frame.promise().task->WaitFor(*this); }

WaitSeconds::WaitSeconds(float seconds) : _end(Time::Now() + seconds) {}
bool WaitSeconds::IsOver() const { return Time::Now() + Time::TOLERANCE >= _end; }

WaitRealSeconds::WaitRealSeconds(float seconds) : _end(Time::RealNow() + seconds) {}
bool WaitRealSeconds::IsOver() const { return Time::RealNow() + Time::TOLERANCE >= _end; }

RoutineHandle::RoutineHandle(RoutineTask& task) : _task(task) {}

bool RoutineHandle::IsRunning() const { return _task && !_task->HasEnded(); }

void RoutineHandle::Stop() const {
  if (_task) _task->Stop();
}

WaitUntil RoutineHandle::operator co_await() const {
  return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}
