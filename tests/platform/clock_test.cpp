/*
 * Checks that simulated time adds up without drift and that UTC text is parsed strictly.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

#include "platform/startup_error.h"

TEST(SimulatedClockTest, AnHourOfFramesIsExactlyAnHour) {
  SimulatedClock clock(1000);
  // 1/60 has no exact binary form, so simply adding it up 216,000 times would miss the exact 3600
  // expected below.
  for (int frame = 0; frame < 60 * 3600; ++frame) clock.Advance(1.0 / 60);
  EXPECT_EQ(clock.Monotonic(), 3600.0);
  EXPECT_EQ(clock.UnixMillis(), 3'601'000);
}

TEST(ParseUtcTimeTest, TakesOnlyRealTimesInTheOneForm) {
  EXPECT_EQ(ParseUtcTime("2030-01-07T10:00:05Z"), 1'894'010'405'000);
  for (const char* text : {"", "2030-01-07", "2030-02-30T10:00:00Z", "2030-01-07T24:00:00Z",
                           "2030-01-07T10:00:00Zx", "2030-01-07T10:-1:00Z"}) {
    EXPECT_THROW(ParseUtcTime(text), StartupError) << text;
  }
}
