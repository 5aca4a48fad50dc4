/// The init runner: takes the start-up steps one after the other, while the game loads.
#pragma once

#include "engine/routines/routine.h"
#include "quorix/runtime/exec_state.h"
#include "quorix/utils/q_event.h"

namespace quorix {

/// A start-up step of the SDK.
class IQInit {
 public:
  virtual ~IQInit() = default;
  virtual Routine Init() = 0;
};

class QuorixMain {
 public:
  /// Does nothing while the runner is at work or once it has succeeded.
  static void Init();

  static ExecState InitState();
  static bool InitComplete() { return InitState() == ExecState::Succeed; }
  /// Not raised when a step fails.
  static QEvent& OnInitComplete();
};

}  // namespace quorix
