/// A countdown in fixed steps of scaled time, corrected for the time the app spends in the
/// background. Whoever makes a timer owns it, and destroying it stops it. Its callbacks may stop,
/// restart or destroy it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "framework/singletons/mono_singleton.h"

class KRTimer : public Object {
 public:
  const std::int64_t id;
  float countTime;  // seconds
  float timeLeft;   // seconds; the last step takes it to zero or below
  bool isIgnorePauseTime;

  explicit KRTimer(float timeDelay, bool ignorePauseTime = false);

  KRTimer& AddCompleteEvent(std::function<void()> action);
  /// `action` is given the new `timeLeft`.
  KRTimer& AddCallbackForEveryStep(std::function<void(float)> action);

  /// A running timer starts over; a stopped or completed one goes on from its `timeLeft`.
  KRTimer& StartTimer();
  /// Does not call the completion action.
  KRTimer& StopTimer();
  /// Sets the time back without starting or stopping.
  KRTimer& ResetTimer();

  bool Running() const { return _isRunning; }

 private:
  friend class KRTimerController;

  void EndTicking();

  std::function<void()> _completeCallback;
  std::function<void(float)> _callBackRunEveryStep;
  RoutineHandle _timerCt;
  unsigned _round = 0;  // tells a tick routine that a callback has stopped or restarted the timer
  bool _isRunning = false;
};

class KRTimerController : public MonoSingleton<KRTimerController> {
 public:
  static constexpr float STEP_COUNTER = 0.2f;  // seconds

  static std::int64_t IncrementId();

  void AddTimer(KRTimer& timer);
  void RemoveTimer(const KRTimer& timer);

 private:
  static Routine IKRTimer(Ref<KRTimer> timer);

  void OnApplicationPause(bool isPaused) override;

  std::vector<Ref<KRTimer>> _timers;
  std::optional<double> _timeOnPause;
};
