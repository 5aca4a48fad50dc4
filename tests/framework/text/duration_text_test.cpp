/*
 * Checks the brief, worded, clock and elapsed forms of a duration on both sides of the points
 * where their units change.
 */
#include "framework/text/duration_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DurationTextTest, EachFormChangesAtTheMinuteAndTheHour) {
  const struct {
    int seconds;
    // Minutes and seconds are padded, as in 01:01, but hours and minutes are not: 3600 gives 1:0.
    const char* brief;
    const char* words;
    // Minutes are not carried into hours: 86520 s is 24 * 60 + 2 = 1442 minutes.
    const char* clock;
    const char* ago;
  } cases[] = {
      {0, "0s", "0 giây", "00:00", "0 giây trước"},
      {59, "59s", "59 giây", "00:59", "59 giây trước"},
      {60, "1m", "1 phút", "01:00", "1 phút trước"},
      {61, "01:01", "1 phút 1 giây", "01:01", "1 phút trước"},
      {3599, "59:59", "59 phút 59 giây", "59:59", "59 phút trước"},
      {3600, "1:0", "1 giờ 0 phút", "60:00", "1 giờ trước"},
      {86520, "24:2", "24 giờ 2 phút", "1442:00", "1 ngày trước"},
  };
  for (const auto& [seconds, brief, words, clock, ago] : cases) {
    EXPECT_EQ(GameUtils::GetMin_Second(seconds), brief);
    EXPECT_EQ(GameUtils::GetSecondStr(seconds), words);
    EXPECT_EQ(StringUtils::FormatMinute(seconds), clock);
    EXPECT_EQ(StringUtils::FormatTimeOffline(seconds), ago);
  }
}

TEST(DurationTextTest, LongSpansCountDays) {
  // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4.
  EXPECT_EQ(GameUtils::ConvertTimeSpanStr(std::chrono::seconds(93784)), "1D 02:03:04");
  EXPECT_EQ(GameUtils::SecondsToDay(93784), "1d:2h:3m:4s");
}

}  // namespace
