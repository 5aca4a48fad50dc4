/*
 * Rounds by scaling to whole numbers and back, and formats through fmt once the special values are
 * dealt with.
 */
#include "framework/numbers/decimal_text.h"

#include <fmt/format.h>

#include <cmath>

double RoundToDecimals(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // 0.125 to two decimals: 12.5 becomes 12, giving 0.12.
  return std::nearbyint(value * scale) / scale;
}

std::string DecimalText(double value, int significantDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // never "-0"
  return fmt::format("{:.{}G}", value, significantDigits);
}
