/// The home of everything that would otherwise be a global. `PerRun<T>()` is the one `T` of the
/// current run: made on first use, from any thread, and destroyed with the run in reverse order
/// of making. So a test can restart the game inside one process and find nothing left over.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class RunState {
 public:
  RunState();
  ~RunState();
  RunState(const RunState&) = delete;
  RunState& operator=(const RunState&) = delete;

  template <class T>
  static T& Get() {
    T* value = _slot<T>.load(std::memory_order_acquire);
    return value ? *value : Current().Make<T>();
  }

 private:
  static RunState& Current();

  template <class T>
  T& Make() {
    const std::lock_guard lock(_mutex);
    if (T* made = _slot<T>.load()) return *made;
    auto value = std::make_shared<T>();
    _slot<T> = value.get();
    _releases.push_back([value]() mutable {
      value.reset();
      _slot<T> = nullptr;
    });
    return *value;
  }

  template <class T>
  static inline std::atomic<T*> _slot = nullptr;

  std::recursive_mutex _mutex;  // a constructor may ask for other state
  std::vector<std::function<void()>> _releases;
};

template <class T>
T& PerRun() {
  return RunState::Get<T>();
}
