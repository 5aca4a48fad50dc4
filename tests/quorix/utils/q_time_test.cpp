/*
 * Parses timestamps and prints them back, checking that the offset survives and that incomplete or
 * impossible dates throw.
 */
#include "quorix/utils/q_time.h"

#include <gtest/gtest.h>

#include "quorix/utils/q_sdk_exception.h"

using namespace quorix;

TEST(DateTimeTest, KeepsTheClockAndTheOffsetThatItWasWrittenWith) {
  // The hours of -00:30 are zero, so its sign has to be kept apart from them.
  for (const char* text : {"2024-03-05 23:59:01+05:30", "2024-03-05 00:00:00-00:30"}) {
    EXPECT_EQ(DateTime::Parse(text).ToString(), text);
    EXPECT_EQ(QTime::DateToString(DateTime::Parse(text).Day()), "2024-03-05");
  }
  for (const char* text : {"", "2024-03-05", "2023-02-29 10:00:00+00:00"}) {
    EXPECT_THROW(DateTime::Parse(text), QSdkException) << text;
  }
}
