/*
 * Turns dates and times into text and back, and reads the host's clock for the SDK. A `DateTime`
 * keeps the wall time and its offset apart, so the moment in UTC is the clock less the offset.
 * `Parse` and `ToString` leave the date part to the two date functions of `QTime`.
 */
#include "quorix/utils/q_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/runtime.h"
#include "platform/platform.h"
#include "quorix/utils/q_sdk_exception.h"

namespace quorix {

namespace chrono = std::chrono;

DateTime DateTime::Parse(std::string_view text) {
  unsigned hour = 0, minute = 0, second = 0, offsetHour = 0, offsetMinute = 0;
  char sign = 0;
  // The skipped date does not count as a field, so six means that the whole time and offset were
  // read. "2024-03-05 10:20:30-07:30" gives a clock of 10:20:30 and an offset of -450 minutes.
  const int fields = std::sscanf(std::string(text).c_str(), "%*s %2u:%2u:%2u%c%2u:%2u", &hour,
                                 &minute, &second, &sign, &offsetHour, &offsetMinute);
  if (fields != 6) throw QSdkException(fmt::format("\"{}\" is no date and time", text));
  const chrono::minutes offset = chrono::hours(offsetHour) + chrono::minutes(offsetMinute);
  const auto time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  return {QTime::StringToDate(text) + time, sign == '-' ? -offset : offset};
}

std::string DateTime::ToString() const {
  const chrono::hh_mm_ss time(clock - Day());
  // Keeps sign and size apart, so an offset of -330 minutes prints as -05:30.
  const chrono::hh_mm_ss zone(offset);
  return fmt::format("{} {:02}:{:02}:{:02}{}{:02}:{:02}", QTime::DateToString(Day()),
                     time.hours().count(), time.minutes().count(), time.seconds().count(),
                     zone.is_negative() ? '-' : '+', zone.hours().count(), zone.minutes().count());
}

DateTime DateTime::ToLocal() const {
  const chrono::seconds seconds(Runtime::Host().clock->UtcOffsetSeconds());
  const auto localOffset = chrono::duration_cast<chrono::minutes>(seconds);
  // Goes by way of UTC: 10:00 at +02:00 is 08:00 there, which at -05:00 becomes 03:00.
  return {clock - offset + localOffset, localOffset};
}

std::int64_t QTime::CurrentTimeMillis() { return Runtime::Host().clock->UnixMillis(); }

std::int64_t QTime::CurrentTimeSec() { return CurrentTimeMillis() / std::milli::den; }

std::int64_t QTime::CurrentTimeNano() {
  return static_cast<std::int64_t>(Runtime::Host().clock->Monotonic() * std::nano::den);
}

DateTime QTime::UtcNow() { return {chrono::sys_seconds(chrono::seconds(CurrentTimeSec()))}; }

std::string QTime::DateToString(Date date) {
  const chrono::year_month_day calendar(date);
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(calendar.year()),
                     static_cast<unsigned>(calendar.month()),
                     static_cast<unsigned>(calendar.day()));
}

Date QTime::StringToDate(std::string_view text) {
  int year = 0, month = 0, day = 0;
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d", &year, &month, &day);
  const chrono::year_month_day calendar = chrono::year(year) / month / day;
  // Catches impossible dates such as 2023-02-30, and the zeros that a failed scan leaves.
  if (!calendar.ok()) throw QSdkException(fmt::format("\"{}\" is no date", text));
  return calendar;
}

int QTime::WholeSeconds(TimeSpan span) {
  // Worded this way so that NaN gives 0 too.
  if (!(span.count() > 0)) return 0;
  // The limit comes before the cast, since a double beyond the range of `int` has no defined
  // conversion. 2.9 gives 2.
  return static_cast<int>(std::min<double>(span.count(), std::numeric_limits<int>::max()));
}

}  // namespace quorix
