/*
 * Checks which "first start" flags a run gets, which day it stores and when daily resets are
 * applied. Every restart begins a new run on the same store, with the clock moved by the given
 * seconds, and the stored day is compared with the new login. The reset callback counts in that
 * store too, so its count survives restarts.
 */
#include "framework/time/game_time.h"

#include "framework/framework_services_test.h"
#include "framework/storage/local_storage_utils.h"
#include "framework/time/daily_reset.h"

namespace {

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

std::int64_t Unix(const char* utc) { return ParseUtcTime(utc) / 1000; }

class GameTimeTest : public FrameworkServicesTest {
 protected:
  // Set in the constructor so that the first run already starts at this time.
  GameTimeTest() { game.options.unixMillis = ParseUtcTime("2024-03-10T15:20:05Z"); }

  void SetUpRun(Runtime& run) override {
    FrameworkServicesTest::SetUpRun(run);
    DailyReset::Register("keys", [] {
      LocalStorageUtils::SetInt("resets", LocalStorageUtils::GetInt("resets") + 1);
    });
  }

  static std::int64_t Stored() { return LocalStorageUtils::GetLong("gameTime"); }

  static std::string Flags(const GameTime& time = TimeUtils::GameTime()) {
    // Flags appear in this fixed order, each with a trailing space, so an empty string means that
    // none is set.
    return fmt::format("{}{}{}{}{}", time.isFirstSessionAllTime ? "ever " : "",
                       time.isFirstSessionInDay ? "day " : "",
                       time.isNextDayAfterFirstOpen ? "next " : "",
                       time.isFirstLoginInWeek ? "week " : "", time.isNewMonth ? "month " : "");
  }
};

TEST_F(GameTimeTest, OnlyTheFirstStartOfAUtcDayIsToldSo) {
  EXPECT_EQ(Flags(), "ever day week month ");
  // 23:20:05 on the same UTC day: no flags, and the stored time of the first start stays.
  game.Restart(8 * HOUR);
  EXPECT_EQ(Flags(), "");
  EXPECT_EQ(Stored(), Unix("2024-03-10T15:20:05Z"));

  game.Restart(HOUR);
  EXPECT_EQ(Flags(), "day next ");
  // A later day is stored as its midnight, not as the time of the start.
  EXPECT_EQ(Stored(), Unix("2024-03-11T00:00:00Z"));
  EXPECT_EQ(log.Count("Start New Day 03/11/2024 00:00:00 - First Time Of Week False"), 1);

  // A clock set back is not a new day, and the stored day does not move back with it.
  game.Restart(-2 * DAY);
  EXPECT_EQ(Flags(), "");
  EXPECT_EQ(Stored(), Unix("2024-03-11T00:00:00Z"));
}

TEST_F(GameTimeTest, WeekGoesByWeekdayAndDayOfTheMonth) {
  const struct {
    // The week is new when the weekday falls back, as from Saturday to Sunday, or when the day of
    // the month is far enough ahead, as from the 4th to the 12th. From 26 February to 6 March
    // neither holds, although nine days pass, so only the month is new.
    const char* stored;
    const char* login;
    const char* flags;
  } cases[] = {
      {"2024-03-09T00:00:00Z", "2024-03-10T09:00:00Z", "day next week "},
      {"2024-03-10T00:00:00Z", "2024-03-16T09:00:00Z", "day next "},
      {"2024-03-04T00:00:00Z", "2024-03-12T09:00:00Z", "day next week "},
      {"2024-02-26T00:00:00Z", "2024-03-06T09:00:00Z", "day next month "},
      {"2023-12-31T00:00:00Z", "2024-01-01T09:00:00Z", "day next month "},
  };
  for (const auto& [stored, login, flags] : cases) {
    LocalStorageUtils::SetLong("gameTime", Unix(stored));
    GameTime time;
    time.Init(GameUtils::UnixTimeStampToDateTime(Unix(login)));
    EXPECT_EQ(Flags(time), flags) << stored;
  }
}

TEST_F(GameTimeTest, ClockRunsOnInTheBackgroundAndKeepsTheDayOfItsStart) {
  const GameTime& time = TimeUtils::GameTime();
  game.Pause();
  game.Wait(DAY);
  game.Resume();
  const std::int64_t now = Unix("2024-03-11T15:20:05Z");
  EXPECT_EQ(time.CurrentTime(), now);
  // The target is still the midnight after the start on the 10th, so by now the result is
  // negative: -55205 s.
  EXPECT_EQ(time.TimeToNextDay(), Unix("2024-03-11T00:00:00Z") - now);
  EXPECT_EQ(time.TimeToNextWeek(), Unix("2024-03-17T00:00:00Z") - now);
  EXPECT_EQ(time.TimeToNextMonth(), Unix("2024-03-30T00:00:00Z") - now);
}

TEST_F(GameTimeTest, DamagedDayIsSetAsideAndTheClockStartsAnew) {
  // The second text is a valid 64-bit number but no usable date, so it is set aside like the
  // first.
  for (const char* text : {"yesterday", "9223372036854775807"}) {
    LocalStorageUtils::SetString("gameTime", text);
    game.Restart();
    EXPECT_EQ(LocalStorageUtils::GetString("gameTime.damaged"), text);
    EXPECT_EQ(Flags(), "ever day week month ");
    EXPECT_EQ(Stored(), Unix("2024-03-10T15:20:05Z"));
  }
}

TEST_F(GameTimeTest, FirstStartOfADayAppliesEveryResetBeforeAnyFrame) {
  EXPECT_EQ(LocalStorageUtils::GetInt("resets"), 1);
  game.Restart(HOUR);
  EXPECT_EQ(LocalStorageUtils::GetInt("resets"), 1);
  game.Restart(DAY);
  EXPECT_EQ(LocalStorageUtils::GetInt("resets"), 2);

  int lateResets = 0;
  // On a run that is the first of its day, a late registration is applied at once, and the resets
  // registered earlier are not repeated.
  DailyReset::Register("late", [&] { ++lateResets; });
  EXPECT_EQ(lateResets, 1);
  EXPECT_EQ(LocalStorageUtils::GetInt("resets"), 2);
}

}  // namespace
