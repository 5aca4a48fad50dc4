/*
 * Finds the first key after the time and eases towards it from the key before.
 */
#include "engine/animation/keyframe.h"

#include <algorithm>

float ValueAt(std::span<const Keyframe> keys, float time) {
  const auto to =
      std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
  if (to == keys.begin()) return to->value;
  const Keyframe& from = *(to - 1);
  if (to == keys.end() || to->value == from.value) return from.value;
  // Since `to` is strictly later than `from`, this cannot divide by zero.
  const float share = (time - from.time) / (to->time - from.time);
  return from.value + (to->value - from.value) * Eased(to->ease, share);
}
