/// What a number in the save may be. The limits lie far beyond any play, and leave the game room to
/// count on from them without overflow; an entry outside them is damaged.
#pragma once

#include <cmath>

#include "framework/numbers/kr_number.h"

inline bool IsStoredCount(int count) {
  constexpr int LARGEST = 1'000'000'000;
  return count >= 0 && count <= LARGEST;
}

/// For the levels that have no last one. Prices and stats are powers of them.
inline bool IsStoredLevel(int level) {
  constexpr int HIGHEST = 100'000;
  return level >= 0 && level <= HIGHEST;
}

inline bool IsStoredAmount(KRNumber amount) {
  return std::isfinite(amount.currentValue) && amount.currentValue >= 0 &&
         IsStoredCount(amount.hsIndex);
}
