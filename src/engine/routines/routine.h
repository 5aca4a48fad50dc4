/// Routines: functions that wait in the middle and go on in a later frame.
///
/// A routine is handed to `Component::StartRoutine` or awaited by another routine, into which its
/// exceptions then pass. It runs at once up to its first wait, and ends when it is stopped or its
/// host is deactivated or destroyed. Write it as a named function with arguments by value: a
/// capturing lambda dies before its coroutine does. Waiting allocates nothing, and a routine that
/// starts after others have ended takes over their memory.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/recycled.h"
#include "engine/core/ref.h"

class RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type : Recycled {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineTask* task = nullptr;
    Frame caller;
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const { return !_frame; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RoutineTask;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// The moments of a frame at which waiting routines go on.
enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

/// Base of everything a routine can wait for.
class Wait {
 public:
  explicit Wait(RoutinePhase phase = RoutinePhase::Frame) : _phase(phase) {}
  virtual ~Wait() = default;

  RoutinePhase Phase() const { return _phase; }
  /// Asked once each time the phase comes round.
  virtual bool IsOver() const { return true; }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

 private:
  RoutinePhase _phase;
};

struct NextFrame : Wait {};

struct EndOfFrame : Wait {
  EndOfFrame() : Wait(RoutinePhase::EndOfFrame) {}
};

/// Goes on after the next physics step.
struct WaitFixedStep : Wait {
  WaitFixedStep() : Wait(RoutinePhase::FixedStep) {}
};

/// Scaled time, counted from the moment the wait is made; at least one frame.
class WaitSeconds : public Wait {
 public:
  explicit WaitSeconds(float seconds);
  bool IsOver() const override;

 private:
  double _end;
};

class WaitRealSeconds : public Wait {
 public:
  explicit WaitRealSeconds(float seconds);
  bool IsOver() const override;

 private:
  double _end;
};

/// Goes on at once when the condition holds already, and else tests it once a frame.
class WaitUntil : public Wait {
 public:
  explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
  bool IsOver() const override { return _condition(); }
  bool await_ready() const { return IsOver(); }

 private:
  std::function<bool()> _condition;
};

/// Remembers a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineTask& task);

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  /// Does nothing when the routine has ended. A routine that stops itself runs to its next wait.
  void Stop() const;

  WaitUntil operator co_await() const;
  bool operator==(const RoutineHandle&) const = default;

 private:
  Ref<RoutineTask> _task;
};
