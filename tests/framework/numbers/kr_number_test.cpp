/*
 * Pins down a number type that stores a float mantissa and a power of 1000, so 2,500,000 is 2.5 at
 * power 2. The tests cover how values are normalised, how arithmetic moves between powers, how
 * values are ordered and how they turn into text. Many expectations hold the exact float result,
 * including its rounding, so a change that is equal in mathematics can still fail here.
 */
#include "framework/numbers/kr_number.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr float INFINITE = std::numeric_limits<float>::infinity();
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// Compares both fields exactly, so 1000 at power 0 does not match 1 at power 1 although the values
// are equal.
auto Is(float mantissa, int power) {
  return testing::AllOf(testing::Field("mantissa", &KRNumber::currentValue, mantissa),
                        testing::Field("power", &KRNumber::hsIndex, power));
}

TEST(KRNumberTest, ConstructorsNormaliseByTheirOwnRules) {
  EXPECT_THAT(KRNumber(-2500000), Is(-2.5f, 2));
  EXPECT_THAT(KRNumber(0.5f), Is(0.5f, 0));
  // The float constructor drops so small a value to zero, while the double constructor on the next
  // line keeps it.
  EXPECT_THAT(KRNumber(1e-10f), Is(0, 0));
  EXPECT_THAT(KRNumber(1e-10), Is(1e-10f, 0));
  EXPECT_THAT(KRNumber(2.5e60), Is(2.5f, 20));
  // Given a mantissa and a power, the constructor stores them as they are and does not carry.
  EXPECT_THAT(KRNumber(1000, 0), Is(1000, 0));
}

TEST(KRNumberTest, SumsCarryAndBorrowAcrossPowers) {
  EXPECT_THAT(KRNumber(999) + 1, Is(1, 1));
  EXPECT_THAT(KRNumber(5, 1) + 500, Is(5.5f, 1));
  EXPECT_THAT(KRNumber(500) - KRNumber(5, 1), Is(-4.5f, 1));
  EXPECT_THAT(KRNumber(1, 1) - KRNumber(1, 1), Is(0, 0));
  EXPECT_THAT(KRNumber(1, 1) - 1, Is(999, 0));
  // The powers are 13 apart, so the smaller number is far below the last bit of the larger and
  // vanishes.
  EXPECT_THAT(KRNumber(1, 14) + KRNumber(999, 1), Is(1, 14));
}

TEST(KRNumberTest, ArithmeticStaysInSinglePrecision) {
  // The exact answer is 1000, but at power 2 this is 1 - 0.999f, and the rounding of that float
  // shows as 999.99.
  EXPECT_EQ((KRNumber(1, 2) - KRNumber(999, 1)).ToStr(), "999.99");
  // Dividing multiplies by the reciprocal, which differs from a true division in the last bit.
  EXPECT_THAT(KRNumber(5) / 3.f, Is(1.66666675f, 0));
}

TEST(KRNumberTest, ProductsRatiosAndPowers) {
  EXPECT_THAT(KRNumber(1000) * 1000, Is(1, 2));
  EXPECT_THAT(KRNumber(2, 1) * KRNumber(3, 1), Is(6, 2));
  EXPECT_THAT(KRNumber(1, 2) * 0.001f, Is(1, 1));
  EXPECT_EQ(KRNumber(2, 1) / KRNumber(4, 0), 500);
  EXPECT_FLOAT_EQ(KRNumber(4, 0) / KRNumber(2, 1), 0.002f);
  EXPECT_THAT(KRNumber::Pow(KRNumber(7), 0), Is(1, 0));
  EXPECT_THAT(KRNumber::Pow(KRNumber(2, 1), 3), Is(8, 3));
  EXPECT_EQ(KRNumber::Pow(KRNumber(4, 2), 1.5f).ToStr(), "8B");
  EXPECT_EQ(KRNumber(1.5f, 2).ToFloat(), 1500000);
  // 1000 to the 13th is 1e39, above the largest float of about 3.4e38.
  EXPECT_EQ(KRNumber(1, 13).ToFloat(), INFINITE);
}

TEST(KRNumberTest, OrderingFollowsTheValueAcrossSignsAndPowers) {
  // Strictly rising, so comparing indices gives the expected answer for each pair. Among negatives
  // the higher power is the smaller number: -2 at power 2 lies below -9 at power 1.
  const std::vector<KRNumber> rising{{-2, 2},   {-9, 1}, {-2, 1},  {-5, 0}, {-3, 0}, {0, 0},
                                     {0.5f, 0}, {3, 0},  {999, 0}, {1, 1},  {9, 1},  {1, 2}};
  for (std::size_t i = 0; i < rising.size(); ++i) {
    for (std::size_t j = 0; j < rising.size(); ++j) {
      SCOPED_TRACE(rising[i].ToStr() + " against " + rising[j].ToStr());
      EXPECT_EQ(rising[i] < rising[j], i < j);
      EXPECT_EQ(rising[i] <= rising[j], i <= j);
      EXPECT_EQ(rising[i] > rising[j], i > j);
      EXPECT_EQ(rising[i] >= rising[j], i >= j);
    }
  }
}

TEST(KRNumberTest, TextsRoundTheExactMantissaAndAddTheSuffix) {
  // Rounding looks at the stored float: 2.675f lies just below 2.675 and gives 2.67, while 0.125
  // and 0.375 are exact ties and go to the even digit. The whole form cuts decimals only at power
  // 0.
  const struct {
    KRNumber number;
    const char* withDecimals;
    const char* whole;
  } cases[] = {
      {{999.5f, 0}, "999.5", "999"},
      {{1.005f, 0}, "1", "1"},
      {{2.675f, 0}, "2.67", "2"},
      {{0.125f, 0}, "0.12", "0"},
      {{0.375f, 0}, "0.38", "0"},
      {{-7.9f, 0}, "-7.9", "-7"},
      {-KRNumber::Zero(), "0", "0"},
      {KRNumber(12345678), "12.35M", "12.35M"},
      {{999.999f, 1}, "1000K", "1000K"},
      {{1, 13}, "1k", "1k"},
      {{1, 28}, "1z", "1z"},
      {{1, 29}, "1AK", "1AK"},
      {{1, 57}, "1K", "1K"},
      {{1, 168}, "1Az", "1Az"},
      {{1.5f, 169}, "1.5E+507", "1.5E+507"},
      {{1.5f, -1}, "1.5E-3", "1.5E-3"},
  };
  for (const auto& [number, withDecimals, whole] : cases) {
    EXPECT_EQ(number.ToStr(), withDecimals);
    EXPECT_EQ(fmt::format("{}", number), whole);
  }
}

TEST(KRNumberTest, NonFiniteValuesAreCarriedAlongAndSaturateAsIntegers) {
  EXPECT_THAT(KRNumber(2, 1) / 0.f, Is(INFINITE, 1));
  EXPECT_THAT(KRNumber(double{INFINITE}), Is(INFINITE, 0));
  // NaN is not equal to itself, so the Is matcher could not recognise it.
  EXPECT_TRUE(std::isnan(KRNumber(NOT_A_NUMBER).currentValue));
  EXPECT_EQ(KRNumber(INFINITE).ToString(), "2147483647");
  // The explicit power of 0 leaves the mantissa at -1e20, far below the int range, so the text
  // stops at the smallest int.
  EXPECT_EQ(KRNumber(-1e20f, 0).ToString(), "-2147483648");
  EXPECT_EQ(KRNumber(NOT_A_NUMBER).ToString(), "0");
}

}  // namespace
