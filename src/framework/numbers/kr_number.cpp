/*
 * Does arithmetic on pairs of a mantissa and a power of 1000. Sums, products and powers work out a
 * raw mantissa and pass it with its power to Normalised, whose RoundValue shifts it back into
 * range; the ordering relies on that range. StepsToFactor turns a difference of powers into a
 * plain factor for addition, the ratio and ToFloat. Powers are added with saturation, so an
 * extreme one stops at the limit of int.
 */
#include "framework/numbers/kr_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/numbers/decimal_text.h"
#include "framework/numbers/power.h"
#include "framework/numbers/saturate.h"

namespace {

constexpr float STEP = KRNumber::STEP_VALUE;
constexpr int DIGITS_PER_STEP = 3;
constexpr float MANTISSA_RESOLUTION = 1e9f;
constexpr std::string_view SUFFIX_LETTERS = "KMBabcdefghiklmnopqrstuvwxyz";

float StepsToFactor(std::int64_t steps) {
  static constexpr std::array FINITE{1e0f,  1e3f,  1e6f,  1e9f,  1e12f, 1e15f, 1e18f,
                                     1e21f, 1e24f, 1e27f, 1e30f, 1e33f, 1e36f};
  // The table covers 0 to 12 steps exactly. Thirteen would be 1e39, beyond a float, so Power gives
  // infinity there; negative steps give a fraction.
  if (steps >= 0 && steps < std::ssize(FINITE)) return FINITE[steps];
  return Power(STEP, static_cast<float>(steps));
}

// Taken in 64 bits, since the difference of two extreme powers does not fit an int.
std::int64_t StepsBetween(KRNumber a, KRNumber b) { return std::int64_t{a.hsIndex} - b.hsIndex; }

/// A save may hold any power, so the sum must not overflow.
int AddPowers(int a, int b) { return SaturateTo(static_cast<double>(a) + b); }

KRNumber Normalised(float mantissa, int power) {
  KRNumber number(mantissa, power);
  number.RoundValue();
  return number;
}

template <class Compare>
bool Precedes(KRNumber a, KRNumber b, Compare compareMantissas) {
  // At equal powers the mantissas decide, and otherwise the signs matter: -5M precedes -3K
  // because, among negatives, the higher power is the smaller number.
  if (a.hsIndex == b.hsIndex) return compareMantissas(a.currentValue, b.currentValue);
  if (a.currentValue < 0) return a.hsIndex > b.hsIndex || b.currentValue >= 0;
  return a.hsIndex < b.hsIndex && b.currentValue >= 0;
}

std::array<std::string, KRNumber::SUFFIX_COUNT> MakeSuffixes() {
  std::array<std::string, KRNumber::SUFFIX_COUNT> suffixes;
  for (std::size_t i = 0; i < suffixes.size(); ++i) {
    // Every second run through the 28 letters gets an A in front: index 0 is K, index 28 is AK.
    const bool isDoubled = (i / SUFFIX_LETTERS.size()) % 2 == 1;
    if (isDoubled) suffixes[i] += 'A';
    suffixes[i] += SUFFIX_LETTERS[i % SUFFIX_LETTERS.size()];
  }
  return suffixes;
}

std::string Suffix(int power) {
  if (power == 0) return "";
  if (power > 0 && power <= KRNumber::SUFFIX_COUNT) return KRNumber::Alpha()[power - 1];
  // Powers outside the table print as a power of ten: 169 gives E+507 and -1 gives E-3. The
  // product is taken in 64 bits so that it cannot overflow.
  return fmt::format("E{:+}", std::int64_t{power} * DIGITS_PER_STEP);
}

}  // namespace

KRNumber::KRNumber(float value) : currentValue(value) { RoundValue(); }

KRNumber::KRNumber(double value) { RoundWithDouble(value); }

const std::array<std::string, KRNumber::SUFFIX_COUNT>& KRNumber::Alpha() {
  static const auto SUFFIXES = MakeSuffixes();
  return SUFFIXES;
}

KRNumber KRNumber::Pow(KRNumber base, float exponent) {
  KRNumber whole = One();
  // The whole part of the exponent is multiplied out one factor at a time, and the fraction goes
  // through Power. For 4K to the 1.5, whole is 4K and root is 2 * 31.62 = 63.25, which gives about
  // 253K.
  for (int left = SaturateTo(exponent); left > 0; --left) whole = base * whole;

  const float fraction = exponent - std::trunc(exponent);
  const float root = Power(base.currentValue, fraction) * Power(STEP, fraction * base.hsIndex);
  return Normalised(root * whole.currentValue, whole.hsIndex);
}

float KRNumber::RoundFloatValue(float value) {
  return std::nearbyint(value * MANTISSA_RESOLUTION) / MANTISSA_RESOLUTION;
}

void KRNumber::RoundValue() {
  // Dividing infinity by 1000 leaves infinity, so the loop below would not end.
  if (!std::isfinite(currentValue)) return;
  if (std::abs(currentValue) >= 1 && std::abs(currentValue) < STEP) return;

  if (currentValue == 0) {
    hsIndex = std::min(hsIndex, 0);
  } else if (std::abs(currentValue) < 1) {
    // Stops at power 0, so 0.5K becomes 500 while a plain 0.5 stays as it is.
    for (; std::abs(currentValue) < 1 && hsIndex > 0; --hsIndex) currentValue *= STEP;
  } else {
    for (; std::abs(currentValue) >= STEP; hsIndex = AddPowers(hsIndex, 1)) currentValue /= STEP;
  }
  currentValue = RoundFloatValue(currentValue);
}

void KRNumber::RoundWithDouble(double value) {
  for (hsIndex = 0; std::isfinite(value) && std::abs(value) >= STEP; ++hsIndex) value /= STEP;
  currentValue = static_cast<float>(value);
}

float KRNumber::ToFloat() const { return currentValue * StepsToFactor(hsIndex); }

std::string KRNumber::GetValueWith2NumberAfterDot() const {
  return DecimalText(RoundToDecimals(currentValue, 2));
}

std::string KRNumber::FormatString() const {
  return GetValueWith2NumberAfterDot() + Suffix(hsIndex);
}

std::string KRNumber::FormatStringWithInteger() const {
  // Below a thousand the decimals are cut off, not rounded: 999.9 prints as 999, where
  // FormatString gives 999.9.
  return hsIndex == 0 ? std::to_string(SaturateTo(currentValue)) : FormatString();
}

KRNumber operator+(KRNumber a, KRNumber b) {
  // The operand with the lower power is scaled to the higher one: 1.5K + 500 is 1.5 + 500 / 1000,
  // or 2K. From 13 steps apart the divisor is infinite and a finite smaller operand adds nothing.
  const std::int64_t steps = StepsBetween(a, b);
  if (steps < 0) {
    return Normalised(a.currentValue / StepsToFactor(-steps) + b.currentValue, b.hsIndex);
  }
  return Normalised(a.currentValue + b.currentValue / StepsToFactor(steps), a.hsIndex);
}

KRNumber operator-(KRNumber a, KRNumber b) { return a + -b; }

KRNumber operator*(KRNumber a, KRNumber b) {
  // 500 * 500K gives mantissa 250000 at power 1, which normalises to 250M.
  return Normalised(a.currentValue * b.currentValue, AddPowers(a.hsIndex, b.hsIndex));
}

float operator/(KRNumber a, KRNumber b) {
  const float ratio = a.currentValue / b.currentValue;
  const std::int64_t steps = StepsBetween(a, b);
  // 500 / 1K is a ratio of 500 one step down, so 500 * 0.001 = 0.5. With the divisor 13 or more
  // steps higher the reciprocal is 0, and so is a finite ratio.
  return steps < 0 ? ratio * (1 / StepsToFactor(-steps)) : ratio * StepsToFactor(steps);
}

KRNumber operator+(KRNumber a, float value) { return a + KRNumber(value); }

KRNumber operator-(KRNumber a, float value) { return a - KRNumber(value); }

KRNumber operator*(KRNumber a, float factor) {
  return Normalised(a.currentValue * factor, a.hsIndex);
}

KRNumber operator/(KRNumber a, float divisor) { return a * (1 / divisor); }

bool operator<(KRNumber a, KRNumber b) { return Precedes(a, b, std::less{}); }

bool operator<=(KRNumber a, KRNumber b) { return Precedes(a, b, std::less_equal{}); }
