/// All that the SDK remembers between runs: a map from key to JSON text, read once and written back
/// whenever the game stops. Any thread may use it, and each operation is atomic for its key. A text
/// that cannot be read as the asked type counts as absent.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "quorix/runtime/life_cycle_services.h"
#include "quorix/utils/q_concurrent_dict.h"
#include "quorix/utils/q_file.h"
#include "quorix/utils/q_singleton.h"

namespace quorix {

class QDataPool : public QSingleton<QDataPool>, public ITerminalService {
 public:
  static constexpr const char* DATA_FILE = "Sdk/Data";

  QDataPool();

  bool HasKey(const std::string& key) const { return _cache.Contains(key); }
  void Delete(const std::string& key) { _cache.Remove(key); }

  template <class T>
  void Save(const std::string& key, const T& value) {
    _cache.Set(key, JsonUtil::ToJson(value));
  }
  template <class T>
  std::optional<T> Get(const std::string& key) const {
    return JsonUtil::TryFromJson<T>(_cache.Get(key));
  }
  template <class T>
  T GetOrDefault(const std::string& key, T fallback) const {
    return Get<T>(key).value_or(std::move(fallback));
  }
  template <class T>
  T GetOrSet(const std::string& key, T value) {
    return ComputeIfAbsent<T>(key, [&] { return value; });
  }

  /// Stores and returns `compute(isPresent, value)`. An empty optional removes the key.
  template <class T>
  auto Compute(const std::string& key, auto&& compute) {
    const auto held = _cache.Lock(key);
    const std::optional<T> current = Get<T>(key);
    auto result = compute(current.has_value(), current.value_or(T{}));
    Put<T>(key, result);
    return result;
  }
  template <class T>
  T ComputeIfAbsent(const std::string& key, auto&& make) {
    const auto held = _cache.Lock(key);
    if (std::optional<T> current = Get<T>(key)) return *current;
    const T made = make();
    Save(key, made);
    return made;
  }
  /// `compute` either returns the new value, as above, or changes its argument in place.
  template <class T>
  std::optional<T> ComputeIfPresent(const std::string& key, auto&& compute) {
    const auto held = _cache.Lock(key);
    std::optional<T> value = Get<T>(key);
    if constexpr (std::is_void_v<decltype(compute(*value))>) {
      if (value) compute(*value);
    } else {
      if (value) value = compute(*value);
    }
    Put(key, value);
    return value;
  }

  /// Adds to a counter, which starts at 0 and is never negative, and returns the new count.
  int AddToCount(const std::string& key, int step);

  void SaveData();
  void OnPostStop() override { Instance().SaveData(); }

 private:
  template <class T>
  void Put(const std::string& key, const std::optional<T>& value) {
    if (value) return Save(key, *value);
    Delete(key);
  }

  QFile _file{DATA_FILE};
  std::mutex _fileMutex;
  QConcurrentDict<std::string, std::string> _cache;
};

}  // namespace quorix
