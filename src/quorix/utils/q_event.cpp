/*
 * Stores callbacks under a lock and runs them outside it.
 */
#include "quorix/utils/q_event.h"

#include "engine/core/guarded.h"

namespace quorix {

void QEvent::Subscribe(std::function<void()> subscriber) {
  const std::lock_guard lock(_mutex);
  _subscribers.push_back(std::move(subscriber));
}

void QEvent::Raise() {
  std::unique_lock lock(_mutex);
  // The count is taken once, so a subscriber added during a raise waits for the next.
  for (std::size_t i = 0, count = _subscribers.size(); i < count; ++i) {
    const std::function<void()>& subscriber = _subscribers[i];
    // Running unlocked lets a subscriber call Subscribe itself.
    lock.unlock();
    Guarded("Quorix", subscriber);
    lock.lock();
  }
}

}  // namespace quorix
