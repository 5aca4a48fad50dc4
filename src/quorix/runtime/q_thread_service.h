/// The way back from pool threads to the main thread: a queue from which one action runs per frame.
#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "quorix/runtime/life_cycle_services.h"
#include "quorix/utils/q_queue.h"

namespace quorix {

class MainThreadAction;

class QThreadService : public IPioneerService {
 public:
  static void Init();
  /// Nothing before `Init`.
  static std::optional<std::thread::id> MainThreadId();
  static QQueue<std::shared_ptr<MainThreadAction>>& MainThreadActions();

  void OnPreContinue() override;
};

}  // namespace quorix
