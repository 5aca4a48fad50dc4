/// Actions that wrap another one and say when, or on which thread, it may run.
#pragma once

#include <chrono>
#include <cstdint>

#include "quorix/actions/q_action.h"
#include "quorix/utils/q_time.h"

namespace quorix {

class ChainAction : public QAction {
 public:
  explicit ChainAction(std::shared_ptr<QAction> base) : _baseAction(std::move(base)) {}
  explicit ChainAction(std::function<void()> callback)
      : ChainAction(std::make_shared<UnitAction>(std::move(callback))) {}

  QAction& BaseAction() const { return *_baseAction; }

  std::exception_ptr Exception() const override { return _baseAction->Exception(); }
  bool Done() const override { return _baseAction->Done(); }
  void Invoke() override { _baseAction->Invoke(); }
  bool CanInvoke() const override { return _baseAction->CanInvoke(); }

 private:
  std::shared_ptr<QAction> _baseAction;
};

/// Due a span of wall-clock time after it was made.
class DelayAction : public ChainAction {
 public:
  DelayAction(auto base, std::chrono::milliseconds delayTime)
      : ChainAction(std::move(base)), _delayTime(delayTime) {}

  bool CanInvoke() const override;

 private:
  std::int64_t _createTime = QTime::CurrentTimeMillis();
  std::chrono::milliseconds _delayTime;
};

/// Due once the init runner has succeeded; never, if it fails.
class WaitInit : public ChainAction {
 public:
  using ChainAction::ChainAction;

  bool CanInvoke() const override;
};

/// Runs on the main thread: at once when invoked there, and else in a later frame.
class MainThreadAction : public ChainAction {
 public:
  using ChainAction::ChainAction;

  void Invoke() override;
};

}  // namespace quorix
