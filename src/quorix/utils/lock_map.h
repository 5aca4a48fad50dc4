/// Mutual exclusion by key. A thread may lock again what it holds already.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace quorix {

template <class T>
class LockMap;

/// Holds one key of a `LockMap`, or all of them, for as long as it lives.
template <class T>
class [[nodiscard]] LockKey {
 public:
  LockKey(LockKey&& other)
      : _map(std::exchange(other._map, nullptr)), _key(std::move(other._key)) {}
  ~LockKey() { Unlock(); }

  void Unlock() {
    if (_map) std::exchange(_map, nullptr)->Release(_key);
  }

 private:
  friend class LockMap<T>;
  LockKey(LockMap<T>& map, std::optional<T> key) : _map(&map), _key(std::move(key)) {}

  LockMap<T>* _map;
  std::optional<T> _key;
};

template <class T>
using LockAllKey = LockKey<T>;

template <class T>
class LockMap {
 public:
  LockKey<T> Lock(const T& key) { return Acquire(key); }
  LockAllKey<T> LockAll() { return Acquire(std::nullopt); }

  std::optional<LockKey<T>> TryLock(const T& key) {
    const std::lock_guard lock(_mutex);
    if (!IsFree(key)) return std::nullopt;
    return Take(key);
  }
  static void Unlock(LockKey<T>& held) { held.Unlock(); }
  static void UnlockAll(LockAllKey<T>& held) { held.Unlock(); }

 private:
  friend class LockKey<T>;

  /// One entry per lock taken; no key stands for all keys.
  struct Hold {
    std::optional<T> key;
    std::thread::id thread;
    bool operator==(const Hold&) const = default;
  };

  bool IsFree(const std::optional<T>& key) const {
    return std::ranges::none_of(_holds, [&](const Hold& hold) {
      return hold.thread != std::this_thread::get_id() && (!key || !hold.key || key == hold.key);
    });
  }
  LockKey<T> Take(const std::optional<T>& key) {
    _holds.push_back({key, std::this_thread::get_id()});
    return LockKey<T>(*this, key);
  }
  LockKey<T> Acquire(const std::optional<T>& key) {
    std::unique_lock lock(_mutex);
    _released.wait(lock, [&] { return IsFree(key); });
    return Take(key);
  }
  /// Only one thread at a time can hold a key, so the key alone finds the entry.
  void Release(const std::optional<T>& key) {
    const std::lock_guard lock(_mutex);
    _holds.erase(std::ranges::find(_holds, key, &Hold::key));
    _released.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable _released;
  std::vector<Hold> _holds;
};

}  // namespace quorix
