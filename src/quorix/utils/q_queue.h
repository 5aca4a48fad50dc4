/// The queues that the main thread and the pool threads share.
#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace quorix {

/// A short first-in-first-out queue for any number of threads. Taking an item and putting it back,
/// as the scheduler does every frame, allocates nothing.
template <class T>
class QQueue {
 public:
  virtual ~QQueue() = default;

  virtual void Enqueue(T item) {
    const std::lock_guard lock(_mutex);
    _items.push_back(std::move(item));
  }
  void EnqueueAll(const std::vector<T>& items) {
    const std::lock_guard lock(_mutex);
    _items.insert(_items.end(), items.begin(), items.end());
  }
  std::optional<T> TryDequeue() {
    const std::lock_guard lock(_mutex);
    if (_items.empty()) return std::nullopt;
    T item = std::move(_items.front());
    _items.erase(_items.begin());
    return item;
  }
  /// Removes the first equal item; false when there is none.
  bool Remove(const T& item) {
    const std::lock_guard lock(_mutex);
    const auto found = std::ranges::find(_items, item);
    if (found == _items.end()) return false;
    _items.erase(found);
    return true;
  }
  /// Removes and returns all items.
  std::vector<T> Clear() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_items, {});
  }
  std::vector<T> ToList() const {
    const std::lock_guard lock(_mutex);
    return _items;
  }

 protected:
  mutable std::mutex _mutex;
  std::vector<T> _items;
};

/// A queue whose `Enqueue` drops the oldest item when it already holds more than `maxSize`; so it
/// fills up to `maxSize` + 1. `EnqueueAll` knows no limit.
template <class T>
class QLimitQueue : public QQueue<T> {
 public:
  explicit QLimitQueue(std::size_t maxSize) : _maxSize(maxSize) {}

  void Enqueue(T item) override {
    const std::lock_guard lock(this->_mutex);
    if (this->_items.size() > _maxSize) this->_items.erase(this->_items.begin());
    this->_items.push_back(std::move(item));
  }

 private:
  std::size_t _maxSize;
};

}  // namespace quorix
