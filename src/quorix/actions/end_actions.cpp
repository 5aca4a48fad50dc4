/*
 * Repeats an action by putting it back into the scheduler's queue with a new due time.
 */
#include "quorix/actions/end_actions.h"

namespace quorix {

void EndAction::Cancel() {
  // Removal from the queue misses a run that a pool thread already has; the flag makes `Invoke`
  // stop there instead of scheduling again.
  _cancel = true;
  ChainAction::Cancel();
}

bool EndAction::CanInvoke() const {
  return QTime::CurrentTimeMillis() >= _invokableTime && BaseAction().CanInvoke();
}

void EndAction::ScheduleNextRun() {
  // The time is set before queueing, so the scheduler cannot see the old, already due one.
  _invokableTime = QTime::CurrentTimeMillis() + _timeSpan.count();
  Schedule();
}

void RepeatAction::Invoke() {
  if (IsCancelled()) return;
  BaseAction().Invoke();
  // With a span of 1000 and a run of 300, starts lie at least 1300 apart; `ScheduleAction` queues
  // first and gets 1000.
  ScheduleNextRun();
}

void ScheduleAction::Invoke() {
  if (IsCancelled()) return;
  ScheduleNextRun();
  BaseAction().Invoke();
}

}  // namespace quorix
