/*
 * Checks local dates against a simulated clock whose zone offset puts it on another day than UTC,
 * and week numbers at the turn of the year.
 */
#include "framework/time/date_time.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "platform/files.h"
#include "platform/json/json_text.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono;

TEST(DateTimeTest, LocalDatesFollowTheWallClock) {
  // Ten hours east of UTC it is already 01:00 on Monday the 11th.
  const std::int64_t now = ParseUtcTime("2024-03-10T15:00:00Z");
  const TempDir dataDir;
  const Runtime run({FindAssetsDir(), dataDir.Path(), Settings::Load(FindAssetsDir(), Json()),
                     std::make_unique<SimulatedClock>(now, 10 * 3600)},
                    1, {540, 960});

  EXPECT_EQ(GameExtension::TotalSeconds(LocalNow()), now / 1000);
  // Unlike TotalSeconds, this takes the wall clock reading as if it were UTC, so the offset stays
  // in.
  EXPECT_EQ(GameUtils::DateTimeToTimeStamp(LocalNow()), now / 1000 + 10 * 3600);
  EXPECT_EQ(GameUtils::Next(LocalNow(), Monday), LocalNow() + days(7));
  // From Monday 01:00 to Tuesday 23:59.
  EXPECT_EQ(GameUtils::TimeToTheDayInWeek(LocalNow(), Tuesday), 46h + 59min);
  EXPECT_EQ(GameUtils::TimeEndWeek(), local_days(2024y / March / 18) - 1s);
}

TEST(DateTimeTest, WeeksOfTheYearChangeOnMondays) {
  EXPECT_EQ(GameUtils::GetWeekOfYear(local_days(2023y / January / 1)), 0);  // a Sunday
  EXPECT_EQ(GameUtils::GetWeekOfYear(local_days(2023y / January / 2)), 1);
  // 2024 begins on a Monday, yet its first seven days are still week 0; the count rises with the
  // next Monday.
  EXPECT_EQ(GameUtils::GetWeekOfYear(local_days(2024y / January / 7)), 0);
  EXPECT_EQ(GameUtils::GetWeekOfYear(local_days(2024y / December / 31)), 52);
}

}  // namespace
