/*
 * Adds a condition or a change of thread to a wrapped action, which still has its own say on when
 * it may run.
 */
#include "quorix/actions/chain_actions.h"

#include "quorix/runtime/q_thread_service.h"
#include "quorix/runtime/quorix_main.h"

namespace quorix {

bool DelayAction::CanInvoke() const {
  // Made at 1000 with a delay of 500, it is due from 1500 on.
  return QTime::CurrentTimeMillis() >= _createTime + _delayTime.count() && BaseAction().CanInvoke();
}

bool WaitInit::CanInvoke() const { return QuorixMain::InitComplete() && BaseAction().CanInvoke(); }

void MainThreadAction::Invoke() {
  if (QThreadService::MainThreadId() == std::this_thread::get_id()) return BaseAction().Invoke();
  // The queue shares ownership, so the action must be held by a `std::shared_ptr`. The base has
  // not run yet when this returns.
  QThreadService::MainThreadActions().Enqueue(
      std::static_pointer_cast<MainThreadAction>(shared_from_this()));
}

}  // namespace quorix
