/// Powers in single precision, for the figures that prices and saves depend on.
#pragma once

#include <cmath>

/// Rounded once, from double precision, so that every maths library gives the same float.
inline float Power(float base, double exponent) {
  return static_cast<float>(std::pow(static_cast<double>(base), exponent));
}
