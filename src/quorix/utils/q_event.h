/// An event of the SDK. Unlike the engine's signals it takes subscribers from any thread, because
/// a service may come to life on a pool thread. Subscriptions last for the run.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace quorix {

class QEvent {
 public:
  void Subscribe(std::function<void()> subscriber);
  /// Calls the subscribers in order. One that fails is logged and does not keep the rest from
  /// saving their data.
  void Raise();

 private:
  std::mutex _mutex;
  std::deque<std::function<void()>> _subscribers;  // growing it moves none of them
};

}  // namespace quorix
