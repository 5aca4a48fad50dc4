/*
 * Converts between UTC, the player's local time and Unix seconds, taking both the time and the
 * offset from the host's clock.
 */
#include "framework/time/date_time.h"

#include <fmt/chrono.h>

#include <algorithm>

#include "engine/runtime.h"
#include "platform/platform.h"

using namespace std::chrono;

namespace {

constexpr sys_seconds EARLIEST = sys_days(year(1) / January / 1);
constexpr sys_seconds LATEST = sys_days(year(10000) / January / 1) - 1s;

seconds UtcOffset() { return seconds(Runtime::Host().clock->UtcOffsetSeconds()); }

}  // namespace

UtcTime UtcNow() { return UtcTime(milliseconds(Runtime::Host().clock->UnixMillis())); }

LocalTime LocalNow() { return ToLocalTime(UtcNow()); }

LocalTime ToLocalTime(UtcTime time) { return LocalTime(time.time_since_epoch() + UtcOffset()); }

UtcTime ToUtcTime(LocalTime time) { return UtcTime(time.time_since_epoch() - UtcOffset()); }

UtcTime GameUtils::UnixTimeStampToDateTime(std::int64_t unixSeconds) {
  // Clamped while still in seconds, as a huge count would overflow on becoming milliseconds.
  return std::clamp(sys_seconds(seconds(unixSeconds)), EARLIEST, LATEST);
}

milliseconds GameUtils::TimeToTheDayInWeek(LocalTime date, weekday day) {
  return StartOfDay(Next(date, day)) + 23h + 59min - LocalNow();
}

// On a Wednesday this gives 23:59:59 four days on; on a Sunday, that of the Sunday after.
LocalTime GameUtils::TimeEndWeek() { return Next(StartOfDay(LocalNow()), Sunday) + days(1) - 1s; }

int GameUtils::GetWeekOfYear(LocalTime date) {
  const local_days day = StartOfDay(date);
  const local_days newYear(year_month_day(day).year() / January / 1);
  // Steps back to the Monday on or before 1 January. If 1 January is a Wednesday, that is 30
  // December, so 5 January is 6 days on, in week 0, and 6 January starts week 1.
  const local_days firstMonday = newYear - (weekday(newYear) - Monday);
  return static_cast<int>((day - firstMonday) / weeks(1));
}

std::int64_t GameExtension::TotalSeconds(UtcTime date) {
  return GameUtils::DateTimeToTimeStamp(date);
}

std::int64_t GameExtension::TotalSeconds(LocalTime date) { return TotalSeconds(ToUtcTime(date)); }

UtcTime GameExtension::ConvertSecondToDateTime(std::int64_t unixSeconds) {
  return GameUtils::UnixTimeStampToDateTime(unixSeconds);
}

std::string GameExtension::ConvertSecondToTime(std::int64_t unixSeconds,
                                               const std::string& format) {
  // The round trip clamps the seconds to years that gmtime can break down.
  const std::time_t inRange = TotalSeconds(ConvertSecondToDateTime(unixSeconds));
  return fmt::format(fmt::runtime("{:" + format + "}"), fmt::gmtime(inRange));
}
