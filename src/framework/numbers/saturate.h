/// Conversion of a floating-point value to an integer that is defined for every input.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

/// Truncates toward zero. A value out of range gives the nearest limit, and NaN gives 0.
template <std::signed_integral Integer = int>
Integer SaturateTo(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}
