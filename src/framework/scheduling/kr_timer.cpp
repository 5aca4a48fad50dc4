/*
 * Counts timers down with one routine per start, hosted on `Executors`. A start goes through the
 * controller, which lists the timer, ends the routine it had and runs a new one; a stop ends the
 * routine and unlists the timer. The list decides whether a start begins afresh, and it is what
 * the controller corrects after a pause. Starts and stops both move `_round` on, so a routine that
 * finds another round leaves the timer alone.
 */
#include "framework/scheduling/kr_timer.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "framework/scheduling/executors.h"

namespace {

struct TimerIds {
  std::int64_t next = 0;
};

/// Takes a copy, since the callback may replace itself or destroy its timer.
template <class... Args>
void CallIfSet(std::function<void(Args...)> callback, Args... args) {
  if (callback) callback(args...);
}

}  // namespace

KRTimer::KRTimer(float timeDelay, bool ignorePauseTime)
    : id(KRTimerController::IncrementId()),
      countTime(timeDelay),
      timeLeft(timeDelay),
      isIgnorePauseTime(ignorePauseTime) {}

KRTimer& KRTimer::AddCompleteEvent(std::function<void()> action) {
  _completeCallback = std::move(action);
  return *this;
}

KRTimer& KRTimer::AddCallbackForEveryStep(std::function<void(float)> action) {
  _callBackRunEveryStep = std::move(action);
  return *this;
}

KRTimer& KRTimer::StartTimer() {
  KRTimerController::Instance().AddTimer(*this);
  return *this;
}

KRTimer& KRTimer::StopTimer() {
  EndTicking();
  // `Instance` could make a controller here, only to remove nothing from it.
  if (auto* controller = KRTimerController::Existing()) controller->RemoveTimer(*this);
  return *this;
}

KRTimer& KRTimer::ResetTimer() {
  timeLeft = countTime;
  return *this;
}

void KRTimer::EndTicking() {
  Executors::StopRoutine(_timerCt);
  _isRunning = false;
  ++_round;
}

std::int64_t KRTimerController::IncrementId() { return PerRun<TimerIds>().next++; }

void KRTimerController::AddTimer(KRTimer& timer) {
  if (std::ranges::count(_timers, &timer, &Ref<KRTimer>::Get) > 0) {
    timer.ResetTimer();
  } else {
    _timers.emplace_back(timer);
  }
  // Without this, a restarted timer would be counted down by two routines.
  timer.EndTicking();
  const RoutineHandle ticking = Executors::RunCoroutineWithReturn(IKRTimer(timer));
  // A timer with no time left has completed by now, and may be gone or started anew.
  if (ticking.IsRunning()) timer._timerCt = ticking;
}

void KRTimerController::RemoveTimer(const KRTimer& timer) {
  std::erase_if(_timers, [&timer](const Ref<KRTimer>& entry) { return !entry || entry == &timer; });
}

Routine KRTimerController::IKRTimer(Ref<KRTimer> timer) {
  const unsigned round = timer->_round;
  const auto isCurrent = [&] { return timer && timer->_round == round; };

  // A `timeLeft` of 0.5 takes three steps, to 0.3, 0.1 and -0.1.
  while (timer->timeLeft > 0) {
    timer->_isRunning = true;
    co_await WaitSeconds(STEP_COUNTER);
    if (!isCurrent()) co_return;
    timer->timeLeft -= STEP_COUNTER;
    CallIfSet(timer->_callBackRunEveryStep, timer->timeLeft);
    if (!isCurrent()) co_return;
  }
  timer->_isRunning = false;
  // The timer is still listed, so a `StartTimer` from this action begins again at the full
  // `countTime`.
  CallIfSet(timer->_completeCallback);
  // After such a restart the round differs, and the timer must stay listed.
  if (isCurrent()) Instance().RemoveTimer(*timer);
}

void KRTimerController::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    _timeOnPause = Time::RealSinceStartup();
  } else if (_timeOnPause) {
    const auto away = static_cast<float>(Time::RealSinceStartup() - *_timeOnPause);
    // After 30 seconds away, a timer with 50 left goes on with 20.
    for (const Ref<KRTimer>& timer : _timers) {
      if (timer && !timer->isIgnorePauseTime) timer->timeLeft -= away;
    }
  }
}
