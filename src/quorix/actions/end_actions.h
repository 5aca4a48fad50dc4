/// Actions that repeat another one on the wall clock until they are cancelled.
#pragma once

#include "quorix/actions/chain_actions.h"

namespace quorix {

/// The first run is due at once.
class EndAction : public ChainAction {
 public:
  EndAction(auto base, std::chrono::milliseconds timeSpan)
      : ChainAction(std::move(base)), _timeSpan(timeSpan) {}

  void Cancel() override;
  bool CanInvoke() const override;

 protected:
  bool IsCancelled() const { return _cancel; }
  void ScheduleNextRun();

 private:
  std::atomic<std::int64_t> _invokableTime = QTime::CurrentTimeMillis();
  std::atomic<bool> _cancel = false;
  std::chrono::milliseconds _timeSpan;
};

/// The span lies between the end of one run and the start of the next.
class RepeatAction : public EndAction {
 public:
  using EndAction::EndAction;

  void Invoke() override;
};

/// The span lies between the starts of two runs, which may therefore overlap.
class ScheduleAction : public EndAction {
 public:
  using EndAction::EndAction;

  void Invoke() override;
};

}  // namespace quorix
