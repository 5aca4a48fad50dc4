/*
 * Checks the short and grouped forms of amounts at the values where unit, rounding or decimals
 * change. The formatters differ on purpose in the expectations: some round, some cut, and each has
 * its own largest unit. A change made to one of them should therefore not be carried over to the
 * others.
 */
#include "framework/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

template <class Value>
using Cases = std::initializer_list<std::pair<Value, const char*>>;

TEST(NumberTextTest, MoneyIsGroupedBelowItsBoundAndShortFromThereOn) {
  EXPECT_EQ(StringUtils::FormatMoney(1234567, 1234568), "1.234.567");
  // A value equal to the bound is already shortened; only smaller ones are grouped.
  EXPECT_EQ(StringUtils::FormatMoney(1234567, 1234567), "1.23M");
  // A negative amount lies below a bound of 0, so it is grouped however large it is.
  EXPECT_EQ(StringUtils::FormatMoney(-123456, 0), "-123.456");
  for (const auto& [value, text] : Cases<double>{{999.5, "999.5"},
                                                 {1234, "1.23K"},
                                                 {1125, "1.12K"},
                                                 {9999, "10K"},
                                                 {12999, "12K"},
                                                 {999999, "999K"},
                                                 {1e6, "1M"},
                                                 {5e12, "5000B"}}) {
    // Below ten units two decimals are rounded, so 9.999 becomes 10 and the tie 1.125 goes to
    // 1.12. From ten units on the fraction is cut: 12.999 gives 12. Billions are the last unit, so
    // 5e12 is 5000B.
    EXPECT_EQ(StringUtils::FormatMoneyK(value, 2), text);
  }
}

TEST(NumberTextTest, WholeMoneyKeepsDecimalsUpToTheBillions) {
  for (const auto& [value, text] : Cases<std::int64_t>{{999, "999"},
                                                       {12346, "12.35K"},
                                                       {999999, "1000K"},
                                                       {1234567, "1.23M"},
                                                       {1999999999, "1B"}}) {
    // Rounding does not move an amount to the next unit: 999.999 thousand becomes 1000K, not 1M.
    // Billions are cut to whole ones, so almost two give 1B.
    EXPECT_EQ(GameExtension::FormatMoneyK(value), text);
  }
}

TEST(NumberTextTest, CoinsAreCutAndNeverRounded) {
  for (const auto& [value, text] : Cases<double>{{999999, "999999"},
                                                 {1299999, "1.2M"},
                                                 {12345678, "12.3M"},
                                                 {123456789, "123.4M"},
                                                 {1e9, "1.0B"},
                                                 {999999999999999, "999.9T"},
                                                 {1e15, "1.0E+15"},
                                                 {1.2999e15, "1.2E+15"}}) {
    // One decimal is kept and the rest is cut, in the exponent form from 1e15 on as well.
    EXPECT_EQ(GameExtension::ConvertCoin(value), text);
  }
}

TEST(NumberTextTest, TwoDecimalsLoseOneTrailingZero) {
  // 10 is first 10.00 and loses just one zero; 2.25 has none to lose.
  for (const auto& [value, text] : Cases<float>{{0.1f, "0.1"}, {10, "10.0"}, {2.25f, "2.25"}}) {
    EXPECT_EQ(StringUtils::FloatToF2(value), text);
  }
}

TEST(NumberTextTest, PercentagesTruncateAndSaturate) {
  // The fraction is cut towards zero on both sides. Values beyond a 32-bit integer stop at its
  // limits, and NaN counts as 0.
  for (const auto& [fraction, text] : Cases<float>{{0.259f, "25%"},
                                                   {-0.259f, "-25%"},
                                                   {1e30f, "2147483647%"},
                                                   {-INFINITY, "-2147483648%"},
                                                   {NAN, "0%"}}) {
    EXPECT_EQ(StringUtils::FormatPercent100(fraction), text);
  }
}

}  // namespace
