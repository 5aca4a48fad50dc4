/// A map for any number of threads. Each operation holds its key's lock throughout, also while it
/// calls the given function, which may itself use the map.
#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "quorix/utils/lock_map.h"

namespace quorix {

template <class K, class V>
class QConcurrentDict {
 public:
  /// Makes several operations on one key atomic together.
  LockKey<K> Lock(const K& key) const { return _locks.Lock(key); }

  std::optional<V> Get(const K& key) const {
    const auto held = Lock(key);
    const std::lock_guard lock(_mutex);
    const auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return found->second;
  }
  V Set(const K& key, V value) {
    const auto held = Lock(key);
    const std::lock_guard lock(_mutex);
    _values.insert_or_assign(key, value);
    return value;
  }
  bool Remove(const K& key) {
    const auto held = Lock(key);
    const std::lock_guard lock(_mutex);
    return _values.erase(key) > 0;
  }
  /// Waits for every operation under way.
  void Clear() {
    const auto held = _locks.LockAll();
    const std::lock_guard lock(_mutex);
    _values.clear();
  }
  std::map<K, V> ToMap() const {
    const std::lock_guard lock(_mutex);
    return _values;
  }

  /// `compute(isPresent, value)` gives the new value.
  V Compute(const K& key, auto&& compute) {
    const auto held = Lock(key);
    const std::optional<V> current = Get(key);
    return Set(key, compute(current.has_value(), current.value_or(V{})));
  }
  V ComputeIfAbsent(const K& key, auto&& make) {
    const auto held = Lock(key);
    const std::optional<V> current = Get(key);
    return current ? *current : Set(key, make());
  }
  std::optional<V> ComputeIfPresent(const K& key, auto&& compute) {
    const auto held = Lock(key);
    const std::optional<V> current = Get(key);
    if (!current) return std::nullopt;
    return Set(key, compute(*current));
  }

  bool Contains(const K& key) const { return Get(key).has_value(); }
  V GetOrDefault(const K& key, V fallback) const { return Get(key).value_or(fallback); }
  V GetOrSet(const K& key, V value) {
    return ComputeIfAbsent(key, [&] { return value; });
  }
  /// False, changing nothing, when the key is present.
  bool Add(const K& key, V value) {
    const auto held = Lock(key);
    if (Contains(key)) return false;
    Set(key, std::move(value));
    return true;
  }
  /// False, changing nothing, when the key is absent.
  bool Replace(const K& key, V value) {
    return ComputeIfPresent(key, [&](const V&) { return value; }).has_value();
  }

 private:
  mutable LockMap<K> _locks;
  mutable std::mutex _mutex;  // guards the map's own structure, for an instant at a time
  std::map<K, V> _values;
};

template <class K, class V>
using QConcurrentDictionary = QConcurrentDict<K, V>;

}  // namespace quorix
