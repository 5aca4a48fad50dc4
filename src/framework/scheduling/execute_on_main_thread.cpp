/*
 * Any thread may add an action to the queue, and `Update` takes them out one at a time and runs
 * them. The lock is held only while the queue is touched, not while an action runs, so an action
 * can queue another without a deadlock.
 */
#include "framework/scheduling/execute_on_main_thread.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/per_run.h"

void ExecuteOnMainThread::Queue::Enqueue(std::function<void()> action) {
  // An empty action in the queue would look like its end to `Update`, and hold up those behind it
  // until the next frame.
  if (!action) return;
  const std::lock_guard lock(_mutex);
  _actions.push_back(std::move(action));
}

std::function<void()> ExecuteOnMainThread::Queue::Take() {
  const std::lock_guard lock(_mutex);
  if (_actions.empty()) return nullptr;
  std::function<void()> action = std::move(_actions.front());
  _actions.pop_front();
  return action;
}

ExecuteOnMainThread::Queue& ExecuteOnMainThread::RunOnMainThread() { return PerRun<Queue>(); }

void ExecuteOnMainThread::Update() {
  while (const auto action = RunOnMainThread().Take()) Guarded(Name(), action);
}
