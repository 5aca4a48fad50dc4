/*
 * Shortens amounts for display, either by grouping digits with dots or by dividing by a unit and
 * adding its letter. The two FormatMoneyK functions differ in their limits and rounding, so they
 * are not interchangeable. ConvertCoin works on the written digits instead of dividing, which is
 * how it cuts without rounding up.
 */
#include "framework/text/number_text.h"

#include <fmt/format.h>

#include <cmath>
#include <string_view>

#include "framework/numbers/decimal_text.h"
#include "framework/numbers/saturate.h"

namespace {

constexpr double THOUSAND = 1e3;
constexpr double MILLION = 1e6;
constexpr double BILLION = 1e9;
// Fifteen digits, the most that SetTail still has a letter for.
constexpr double LARGEST_WITH_SUFFIX = 999'999'999'999'999;
constexpr int GROUP_SIZE = 3;

std::string InUnitsOf(double unit, double value, int decimals, char suffix) {
  return DecimalText(RoundToDecimals(value / unit, decimals)) + suffix;
}

std::string WithGroupDots(std::int64_t value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Working from the right keeps the positions still to be visited valid after an insert. Stopping
  // at firstDigit prevents a dot before the number or after its minus sign: -123456 becomes
  // "-123.456".
  for (auto at = std::ssize(text) - GROUP_SIZE; at > firstDigit; at -= GROUP_SIZE) {
    text.insert(at, 1, '.');
  }
  return text;
}

std::string CutExponentForm(double value) {
  // Written with many decimals first, so that the cut to one decimal below drops digits and does
  // not round them.
  const std::string text = fmt::format("{:.{}E}", value, DOUBLE_DIGITS - 1);
  return text.substr(0, text.find('.') + 2) + text.substr(text.find('E'));
}

}  // namespace

std::string StringUtils::FormatMoney(std::int64_t value, std::int64_t max) {
  return value < max ? WithGroupDots(value) : FormatMoneyK(static_cast<double>(value), 2);
}

std::string StringUtils::FormatMoneyK(double value, int digits) {
  // Largest unit first, as each test relies on the ones above having failed. Negative amounts pass
  // them all and are written plainly.
  if (value >= BILLION) return InUnitsOf(BILLION, value, digits, 'B');
  if (value >= MILLION) return InUnitsOf(MILLION, value, digits, 'M');
  if (value >= 10 * THOUSAND) return fmt::format("{}K", SaturateTo(value / THOUSAND));
  if (value >= THOUSAND) return InUnitsOf(THOUSAND, value, digits, 'K');
  return DecimalText(value);
}

std::string StringUtils::FormatPercent100(float fraction) {
  return fmt::format("{}%", SaturateTo(fraction * 100));
}

std::string StringUtils::FloatToF2(float value) {
  // Rounded before formatting, so that halves go away from zero.
  std::string text = fmt::format("{:.2f}", std::round(double{value} * 100) / 100);
  if (text.ends_with('0')) text.pop_back();
  return text;
}

std::string GameExtension::FormatMoneyK(std::int64_t value) {
  const auto amount = static_cast<double>(value);
  // Billions are floored to a whole number, while the smaller units keep two rounded decimals: 5.9
  // billion gives "5B".
  if (amount >= BILLION) return DecimalText(std::floor(amount / BILLION)) + 'B';
  if (amount >= MILLION) return InUnitsOf(MILLION, amount, 2, 'M');
  if (amount >= THOUSAND) return InUnitsOf(THOUSAND, amount, 2, 'K');
  return std::to_string(value);
}

std::string GameExtension::ConvertCoin(double value) {
  // NaN fails every comparison, so the isfinite test is what keeps it and infinity out of the
  // digit code below.
  if (value < MILLION || !std::isfinite(value)) return DecimalText(value);
  if (value > LARGEST_WITH_SUFFIX) return CutExponentForm(value);

  const std::string digits = DecimalText(std::trunc(value));
  const int power = static_cast<int>(digits.size()) - 1;
  // One to three digits stand before the dot. 123456789 has power 8, so 8 % 3 + 1 = 3 digits, then
  // the fourth, then the tail of group 2: "123.4M".
  const int wholeDigits = power % GROUP_SIZE + 1;
  return fmt::format("{}.{}{}", digits.substr(0, wholeDigits), digits[wholeDigits], SetTail(power));
}

std::string GameExtension::SetTail(int powerOfTen) {
  constexpr std::string_view TAILS = "KMBT";
  const int group = powerOfTen / GROUP_SIZE;
  if (group < 1 || group > std::ssize(TAILS)) return "";
  return {TAILS[group - 1]};
}
