/*
 * Runs scheduled actions by visiting the head of a shared queue on each update and posting it to
 * the pool when it may run.
 */
#include "quorix/actions/q_action.h"

#include "engine/runtime.h"
#include "platform/platform.h"
#include "quorix/runtime/q_game_obj.h"

namespace quorix {

namespace {

void VisitNextAction() {
  // With three actions queued, each is looked at only every third frame, so a due time is a lower
  // bound.
  const auto next = QAction::ActionQueue().TryDequeue();
  if (!next) return;
  if ((*next)->CanInvoke()) {
    // The job holds its own share of the action, which keeps it alive after it has left the queue.
    Runtime::Host().pool.Post([action = *next] { action->Invoke(); });
  } else {
    QAction::ActionQueue().Enqueue(*next);
  }
}

}  // namespace

void QAction::InitQAction() { QGameObj::OnUpdate().Subscribe(VisitNextAction); }

QQueue<std::shared_ptr<QAction>>& QAction::ActionQueue() {
  return PerRun<QQueue<std::shared_ptr<QAction>>>();
}

void QAction::Schedule() { ActionQueue().Enqueue(shared_from_this()); }

void QAction::Cancel() { ActionQueue().Remove(shared_from_this()); }

std::exception_ptr StartAction::Exception() const {
  const std::lock_guard lock(_mutex);
  return _exception;
}

void StartAction::Invoke() {
  try {
    Work();
    // Set after the work, so a thread that sees `Done` also sees the finished result.
    _isDone = true;
  } catch (...) {
    const std::lock_guard lock(_mutex);
    _exception = std::current_exception();
  }
}

}  // namespace quorix
