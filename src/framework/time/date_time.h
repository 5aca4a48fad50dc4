/// Calendar moments and Unix seconds. A moment's type tells whether it is UTC or what the clock on
/// the player's wall shows.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

UtcTime UtcNow();
LocalTime LocalNow();
LocalTime ToLocalTime(UtcTime time);
UtcTime ToUtcTime(LocalTime time);

/// 00:00 of the same day.
template <class Moment>
auto StartOfDay(Moment moment) {
  return std::chrono::floor<std::chrono::days>(moment);
}

namespace GameUtils {

/// Saturates at the years 1 and 9999.
UtcTime UnixTimeStampToDateTime(std::int64_t seconds);

/// Takes the clock value as it stands: a local time is not converted to UTC.
template <class Moment>
std::int64_t DateTimeToTimeStamp(Moment date) {
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

/// The same time of day, one to seven days later.
template <class Moment>
Moment Next(Moment date, std::chrono::weekday day) {
  using namespace std::chrono;
  const days ahead = day - weekday(StartOfDay(date));
  return date + (ahead == days(0) ? weeks(1) : ahead);
}

/// From now to 23:59:00 on the day that `Next` gives.
std::chrono::milliseconds TimeToTheDayInWeek(LocalTime date, std::chrono::weekday day);
/// The last second of the next Sunday after today.
LocalTime TimeEndWeek();
/// Counted from 0. The first week starts on 1 January and the others on Mondays.
int GetWeekOfYear(LocalTime date);

}  // namespace GameUtils

namespace GameExtension {

/// Unix seconds, truncated toward zero.
std::int64_t TotalSeconds(UtcTime date);
std::int64_t TotalSeconds(LocalTime date);
UtcTime ConvertSecondToDateTime(std::int64_t seconds);
/// The UTC date in a format such as "%Y-%m-%d %H:%M".
std::string ConvertSecondToTime(std::int64_t seconds, const std::string& format);

}  // namespace GameExtension
