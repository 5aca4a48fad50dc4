/// Random picks, slices and copies of lists.
#pragma once

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <span>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/core/random.h"

template <class T>
class BaseClone {
 public:
  virtual ~BaseClone() = default;
  virtual T GetClone() const = 0;
};

namespace list_detail {

/// Shuffles have a source of their own, so they do not shift the run's shared sequence.
RandomSource& ShuffleSource();
void LogTooFewToDraw(const std::type_info& itemType, int size, int count);
void LogTooShortToSplit();

int Count(const auto& list) { return static_cast<int>(std::size(list)); }

}  // namespace list_detail

namespace GameExtension {

/// Throws `std::out_of_range` for an empty list.
decltype(auto) GetRandom(auto& list) {
  if (std::empty(list)) throw std::out_of_range("picked from an empty list");
  return list[Random::Range(0, list_detail::Count(list))];
}

/// In the order of drawing; the whole list when it has no more than `count` items.
template <class T>
std::vector<T> GetRandomListWithoutDuplicate(const std::vector<T>& list, int count) {
  const int size = list_detail::Count(list);
  if (size > 0 && size < count) list_detail::LogTooFewToDraw(typeid(T), size, count);

  std::vector<int> indices(size);
  std::iota(indices.begin(), indices.end(), 0);
  std::vector<T> drawn;
  while (std::ssize(drawn) < std::min(size, count)) {
    const auto pick = indices.begin() + Random::Range(0, list_detail::Count(indices));
    drawn.push_back(list[*pick]);
    indices.erase(pick);
  }
  return drawn;
}

void Shuffle(auto& list) {
  for (int n = list_detail::Count(list); n > 1; --n) {
    std::ranges::swap(list[n - 1], list[list_detail::ShuffleSource().Range(0, n)]);
  }
}

/// The index of the closest value; the first of equally close ones, and 0 for an empty list.
int Nearest(std::span<const float> values, float target);
/// The sum of the first `count` values. More than there are is logged and gives 0.
int SumRange(std::span<const int> values, int count);

/// Takes up to `count` items out of the list. A negative offset counts from the end.
template <class T>
std::vector<T> Splice(std::vector<T>& list, int offset, int count) {
  const int size = list_detail::Count(list);
  const int start = std::clamp(offset < 0 ? offset + size : offset, 0, size);
  const auto first = list.begin() + start;
  const auto last = first + std::clamp(count, 0, size - start);
  std::vector<T> taken(std::make_move_iterator(first), std::make_move_iterator(last));
  list.erase(first, last);
  return taken;
}

/// A copy of the last `count` items, or of all when there are fewer.
template <class T>
std::vector<T> SpliceGetLast(const std::vector<T>& list, int count) {
  return {list.end() - std::clamp(count, 0, list_detail::Count(list)), list.end()};
}

/// A copy of a range. One that does not lie within the list is logged and gives nothing.
template <class T>
std::optional<std::vector<T>> Split(const std::vector<T>& list, int start, int length) {
  if (start < 0 || length < 0 || length > list_detail::Count(list) - start) {
    list_detail::LogTooShortToSplit();
    return std::nullopt;
  }
  return std::vector<T>(list.begin() + start, list.begin() + start + length);
}

/// Appends `count` copies of `value`.
template <class T>
void SetCount(std::vector<T>& list, int count, const std::type_identity_t<T>& value = {}) {
  list.insert(list.end(), std::max(count, 0), value);
}

auto Clone(const auto& list) { return list; }
auto GetClone(const auto& list) { return list; }

template <class T>
requires std::derived_from<T, BaseClone<T>> std::vector<T> CloneClass(const std::vector<T>& list) {
  std::vector<T> clones;
  for (const T& item : list) clones.push_back(item.GetClone());
  return clones;
}

/// Null when the object is no `T`.
template <class T>
T* Cast(auto* object) {
  return dynamic_cast<T*>(object);
}

}  // namespace GameExtension

namespace GameUtils {

/// The highest index whose value is at least `target`, or -1.
int GetMaxIndexHasValue(std::span<const int> values, int target);

}  // namespace GameUtils
