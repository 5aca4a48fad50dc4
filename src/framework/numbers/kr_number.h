/// The big number in which coins, gems, prices, health and damage are held: a single-precision
/// mantissa and a power of 1000, printed with a short suffix (1.5K, 12.35M). It trades precision
/// for range, so it has no equality; compare with the ordering operators.
///
/// Prices and saves depend on the exact order of the floating-point operations in here.
#pragma once

#include <fmt/format.h>

#include <array>
#include <boost/describe/class.hpp>
#include <concepts>
#include <string>

#include "platform/json/json.h"

struct KRNumber {
  static constexpr float STEP_VALUE = 1000;
  static constexpr int SUFFIX_COUNT = 168;

  float currentValue = 0;  // the mantissa
  int hsIndex = 0;         // the power of 1000

  constexpr KRNumber() = default;
  explicit KRNumber(float value);
  /// Brings the mantissa below 1000 in double precision, and does not round it.
  explicit KRNumber(double value);
  explicit KRNumber(std::integral auto value) : KRNumber(static_cast<float>(value)) {}
  /// Takes both fields as they are, without normalising.
  constexpr KRNumber(float mantissa, int power) : currentValue(mantissa), hsIndex(power) {}

  static constexpr KRNumber Zero() { return {0, 0}; }
  static constexpr KRNumber One() { return {1, 0}; }
  /// The suffixes of the powers from 1 on.
  static const std::array<std::string, SUFFIX_COUNT>& Alpha();

  /// The exponent must not be negative.
  static KRNumber Pow(KRNumber base, float exponent);
  /// Rounds to nine decimals.
  static float RoundFloatValue(float value);

  /// Normalises in place: 1 <= |mantissa| < 1000, unless the power is 0.
  void RoundValue();
  void RoundWithDouble(double value);

  /// Infinite from power 13 on.
  float ToFloat() const;

  /// The mantissa alone, with at most two decimals.
  std::string GetValueWith2NumberAfterDot() const;
  /// "999.5", "1.5K".
  std::string FormatString() const;
  /// "999", "1.5K": whole below a thousand. This is what `fmt::format("{}", number)` prints.
  std::string FormatStringWithInteger() const;
  std::string ToStr() const { return FormatString(); }
  std::string ToString() const { return FormatStringWithInteger(); }
};
BOOST_DESCRIBE_STRUCT(KRNumber, (), (currentValue, hsIndex))

/// Written as its two fields. A plain number is read too, which is how catalogues give amounts.
template <>
struct JsonCodec<KRNumber> {
  static Json Write(const KRNumber& number);
  static void Read(const Json& json, KRNumber& number);
};

KRNumber operator+(KRNumber a, KRNumber b);
KRNumber operator-(KRNumber a, KRNumber b);
KRNumber operator*(KRNumber a, KRNumber b);
/// The ratio of the two, as a plain number.
float operator/(KRNumber a, KRNumber b);

KRNumber operator+(KRNumber a, float value);
KRNumber operator-(KRNumber a, float value);
KRNumber operator*(KRNumber a, float factor);
KRNumber operator/(KRNumber a, float divisor);

constexpr KRNumber operator-(KRNumber a) { return {-a.currentValue, a.hsIndex}; }

KRNumber& operator+=(KRNumber& a, const auto& b) { return a = a + b; }
KRNumber& operator-=(KRNumber& a, const auto& b) { return a = a - b; }
KRNumber& operator*=(KRNumber& a, const auto& b) { return a = a * b; }

/// The ordering holds for normalised values.
bool operator<(KRNumber a, KRNumber b);
bool operator<=(KRNumber a, KRNumber b);
inline bool operator>(KRNumber a, KRNumber b) { return b < a; }
inline bool operator>=(KRNumber a, KRNumber b) { return b <= a; }

template <>
struct fmt::formatter<KRNumber> : fmt::formatter<fmt::string_view> {
  auto format(KRNumber number, fmt::format_context& context) const {
    return fmt::formatter<fmt::string_view>::format(number.ToString(), context);
  }
};
