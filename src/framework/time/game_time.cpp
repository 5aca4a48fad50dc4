/*
 * Decides at the start of a run whether a new day, week or month has begun, and then tells how
 * long until the next. The first call of TimeUtils::GameTime builds the clock, which takes the
 * present UTC time, reads the stored day, sets the flags and saves if the day is new. Later
 * answers add the engine's elapsed real time to the login time.
 */
#include "framework/time/game_time.h"

#include <optional>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "framework/logging/kr_logger.h"
#include "framework/storage/damaged_entries.h"
#include "framework/storage/local_storage_utils.h"

using namespace std::chrono;

namespace {

constexpr day LAST_DAY_OF_MONTH{30};

struct RunClock : GameTime {
  RunClock() { Init(UtcNow()); }
};

std::optional<UtcTime> StoredDay() {
  std::optional<UtcTime> stored;
  // A missing entry counts as sound and leaves stored empty; one outside the calendar is refused.
  // Either way the result is empty and Load begins a first day.
  const bool isSound = ReadOrSetAside(GameTime::KEY, [&stored] {
    if (!LocalStorageUtils::FindString(GameTime::KEY)) return true;
    const std::int64_t unixSeconds = LocalStorageUtils::GetLong(GameTime::KEY);
    stored = GameExtension::ConvertSecondToDateTime(unixSeconds);
    // The conversion clamps, so a count past the year 9999 comes back changed.
    const bool isInCalendar = GameExtension::TotalSeconds(*stored) == unixSeconds;
    return isInCalendar;
  });
  return isSound ? stored : std::nullopt;
}

/// Goes by weekdays and days of the month alone, so it misses some weeks that span two months.
bool IsFirstOfWeek(year_month_day last, year_month_day today) {
  // Sunday is 0. From Friday (5) to Monday (1) the weekday falls, so a week has begun; from Monday
  // the 3rd to Wednesday the 12th it rises, but nine days have passed.
  return weekday(today).c_encoding() <= weekday(last).c_encoding() ||
         today.day() - last.day() >= weeks(1);
}

}  // namespace

void GameTime::Init(UtcTime utcTime) {
  loginTime = utcTime;
  Load();
}

void GameTime::Load() {
  loginTimeByEngine = Time::RealSinceStartup();
  isFirstSessionAllTime = isFirstSessionInDay = isNextDayAfterFirstOpen = false;
  isFirstLoginInWeek = isNewMonth = false;

  const std::optional<UtcTime> stored = StoredDay();
  if (!stored) return BeginFirstDay();
  lastLoginTime = *stored;
  // If the device's date has gone back, nothing is saved and the later day stays stored.
  if (StartOfDay(loginTime) > StartOfDay(lastLoginTime)) BeginNewDay();
}

void GameTime::Save() const {
  LocalStorageUtils::SetLong(KEY, GameExtension::TotalSeconds(lastLoginTime));
}

void GameTime::BeginFirstDay() {
  isFirstSessionAllTime = isFirstSessionInDay = isFirstLoginInWeek = isNewMonth = true;
  lastLoginTime = loginTime;
  Save();
}

void GameTime::BeginNewDay() {
  const year_month_day last = StartOfDay(lastLoginTime);
  const year_month_day today = StartOfDay(loginTime);
  isFirstSessionInDay = isNextDayAfterFirstOpen = true;
  isFirstLoginInWeek = IsFirstOfWeek(last, today);
  // The year is compared too, as going from December to January lowers the month.
  isNewMonth = today.month() > last.month() || today.year() > last.year();
  lastLoginTime = StartOfDay(loginTime);
  Save();

  const std::int64_t midnight = GameExtension::TotalSeconds(lastLoginTime);
  KRLogger::LogError(fmt::format("Start New Day {} - First Time Of Week {}",
                                 GameExtension::ConvertSecondToTime(midnight, "%m/%d/%Y %T"),
                                 isFirstLoginInWeek ? "True" : "False"));
}

std::int64_t GameTime::CurrentTime() const {
  const double elapsed = Time::RealSinceStartup() - loginTimeByEngine + Time::TOLERANCE;
  return GameExtension::TotalSeconds(loginTime) + static_cast<std::int64_t>(elapsed);
}

UtcTime GameTime::NextDay() const { return StartOfDay(loginTime) + days(1); }

std::int64_t GameTime::TimeToNextDay() const { return SecondsUntil(NextDay()); }

std::int64_t GameTime::TimeToNextWeek() const {
  return SecondsUntil(GameUtils::Next(StartOfDay(loginTime), Sunday));
}

std::int64_t GameTime::TimeToNextMonth() const {
  const sys_days today = StartOfDay(loginTime);
  return SecondsUntil(today + (LAST_DAY_OF_MONTH - year_month_day(today).day()));
}

// Negative once the moment has passed: after a start at 23:00 the next day is 3600 away, and two
// hours later -3600.
std::int64_t GameTime::SecondsUntil(UtcTime moment) const {
  return GameExtension::TotalSeconds(moment) - CurrentTime();
}

GameTime& TimeUtils::GameTime() { return PerRun<RunClock>(); }
