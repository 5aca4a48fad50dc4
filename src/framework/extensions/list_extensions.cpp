/*
 * Holds the parts of the list helpers that need no template: the shuffle's random source, the log
 * messages and the searches and sums over spans of numbers.
 */
#include "framework/extensions/list_extensions.h"

#include <cmath>

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "framework/logging/kr_logger.h"

namespace {

// A type of its own gives the shuffle its own per-run instance.
struct ShuffleRandom : RandomSource {
  ShuffleRandom() : RandomSource(Random::Bits()) {}
};

}  // namespace

RandomSource& list_detail::ShuffleSource() { return PerRun<ShuffleRandom>(); }

void list_detail::LogTooFewToDraw(const std::type_info& itemType, int size, int count) {
  KRLogger::Log(
      fmt::format("WARNING: list{} co so phan tu:{} nho hon {}", TypeName(itemType), size, count));
}

void list_detail::LogTooShortToSplit() { KRLogger::LogError("Chiều dài list không đủ"); }

int GameExtension::Nearest(std::span<const float> values, float target) {
  const auto distance = [target](float value) { return std::abs(value - target); };
  return static_cast<int>(std::ranges::min_element(values, {}, distance) - values.begin());
}

int GameExtension::SumRange(std::span<const int> values, int count) {
  if (count > std::ssize(values)) {
    KRLogger::LogError("index out list");
    return 0;
  }
  // A negative count is raised to 0, which gives an empty range and the sum 0.
  return std::accumulate(values.begin(), values.begin() + std::max(count, 0), 0);
}

// Scans from the end and needs no sorted input: in 1, 5, 3 with target 4 it passes 3 and stops at
// index 1.
int GameUtils::GetMaxIndexHasValue(std::span<const int> values, int target) {
  int index = list_detail::Count(values) - 1;
  while (index >= 0 && values[index] < target) --index;
  return index;
}
