/// Work for a pool thread. Each frame the scheduler looks at one action of its queue, and either
/// starts it or moves it to the back. An action is shared between its maker, the queue and the
/// pool, so make one that will be scheduled with `std::make_shared`.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "quorix/utils/q_queue.h"

namespace quorix {

class QAction : public std::enable_shared_from_this<QAction> {
 public:
  virtual ~QAction() = default;

  /// Starts the scheduler; until then scheduled actions wait.
  static void InitQAction();
  static QQueue<std::shared_ptr<QAction>>& ActionQueue();

  virtual std::exception_ptr Exception() const = 0;
  /// True after a run without failure.
  virtual bool Done() const = 0;
  virtual void Schedule();
  virtual void Cancel();
  virtual void Invoke() = 0;
  virtual bool CanInvoke() const = 0;
};

/// An action that does the work itself, and keeps what that throws.
class StartAction : public QAction {
 public:
  std::exception_ptr Exception() const override;
  bool Done() const override { return _isDone; }
  void Invoke() override;
  bool CanInvoke() const override { return true; }

 private:
  virtual void Work() = 0;

  mutable std::mutex _mutex;
  std::exception_ptr _exception;
  std::atomic<bool> _isDone = false;
};

class UnitAction : public StartAction {
 public:
  explicit UnitAction(std::function<void()> action) : _action(std::move(action)) {}

 private:
  void Work() override { _action(); }

  std::function<void()> _action;
};

/// A start action that yields a `T`. Another thread may read the result once it is `Done`.
template <class T>
class ResultAction : public StartAction {
 public:
  const T& Result() const { return _result; }
  const T& InvokeAndGet() {
    Invoke();
    return _result;
  }

 private:
  virtual T Produce() = 0;
  void Work() override { _result = Produce(); }

  T _result{};
};

template <class T>
class UnitActionOf : public ResultAction<T> {
 public:
  explicit UnitActionOf(std::function<T()> action) : _action(std::move(action)) {}

 private:
  T Produce() override { return _action(); }

  std::function<T()> _action;
};

}  // namespace quorix
