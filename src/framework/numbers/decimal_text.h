/// Decimal rounding and the plain text of a number. The decimal mark is always a dot, whatever
/// the device's language.
#pragma once

#include <string>

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

/// Rounds to so many decimals; an exact half goes to the even neighbour.
double RoundToDecimals(double value, int decimals);

/// At most so many significant digits, without trailing zeros: "1.5", "2", "1.234568E+07".
/// The values that are no numbers print as "NaN", "Infinity" and "-Infinity".
std::string DecimalText(double value, int significantDigits = DOUBLE_DIGITS);
