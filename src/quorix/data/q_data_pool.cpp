/*
 * Loads the stored map into memory at construction and writes a copy of it back in SaveData.
 */
#include "quorix/data/q_data_pool.h"

#include <algorithm>
#include <limits>

namespace quorix {

QDataPool::QDataPool() {
  const std::optional<Json> stored = _file.LoadValue<Json>();
  if (!stored || !stored->is_object()) return;
  for (const auto& [key, text] : stored->items()) {
    if (text.is_string()) _cache.Set(key, text.get<std::string>());
  }
}

int QDataPool::AddToCount(const std::string& key, int step) {
  return Compute<int>(key, [step](bool, int count) {
    // Clamping first lifts a negative count to 0 and leaves room for the step, so adding 1 to the
    // largest int gives the largest int again.
    return std::clamp(count, 0, std::numeric_limits<int>::max() - step) + step;
  });
}

void QDataPool::SaveData() {
  const std::lock_guard lock(_fileMutex);
  _file.SaveValue(_cache.ToMap());
}

}  // namespace quorix
