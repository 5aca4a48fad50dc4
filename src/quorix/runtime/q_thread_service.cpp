#include "quorix/runtime/q_thread_service.h"

#include <atomic>

#include "engine/core/per_run.h"
#include "quorix/actions/chain_actions.h"
#include "quorix/runtime/q_game_obj.h"

namespace quorix {

namespace {

struct MainThread {
  std::atomic<std::thread::id> id;
  QQueue<std::shared_ptr<MainThreadAction>> actions;
};

void RunOneAction() {
  if (const auto action = QThreadService::MainThreadActions().TryDequeue()) (*action)->Invoke();
}

}  // namespace

void QThreadService::Init() {
  PerRun<MainThread>().id = std::this_thread::get_id();
  QGameObj::OnUpdate().Subscribe(RunOneAction);
}

std::optional<std::thread::id> QThreadService::MainThreadId() {
  const std::thread::id id = PerRun<MainThread>().id;
  if (id == std::thread::id()) return std::nullopt;
  return id;
}

QQueue<std::shared_ptr<MainThreadAction>>& QThreadService::MainThreadActions() {
  return PerRun<MainThread>().actions;
}

void QThreadService::OnPreContinue() { PerRun<MainThread>().id = std::this_thread::get_id(); }

}  // namespace quorix
