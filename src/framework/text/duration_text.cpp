/*
 * Turns counts of seconds into display text with integer division, so an unfinished minute, hour
 * or day is dropped, not rounded. Most forms take their parts from SecondsToArray, and the others
 * divide directly. Nothing is kept between calls.
 */
#include "framework/text/duration_text.h"

#include <fmt/format.h>

namespace {

// In seconds.
constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

}  // namespace

std::string GameUtils::GetMin_Second(int seconds) {
  const auto [h, m, s] = SecondsToArray(seconds);
  // From an hour on, the seconds are left out and neither part is padded: 3725 gives "1:2".
  if (seconds >= HOUR) return fmt::format("{}:{}", h, m);
  if (seconds < MINUTE) return fmt::format("{}s", seconds);
  if (s == 0) return fmt::format("{}m", m);
  return fmt::format("{:02}:{:02}", m, s);
}

std::string GameUtils::GetSecondStr(int seconds) {
  const auto [h, m, s] = SecondsToArray(seconds);
  if (seconds >= HOUR) return fmt::format("{} giờ {} phút", h, m);
  if (seconds < MINUTE) return fmt::format("{} giây", seconds);
  if (s == 0) return fmt::format("{} phút", m);
  return fmt::format("{} phút {} giây", m, s);
}

std::string GameUtils::ConvertTimeSpanStr(std::chrono::seconds span) {
  // The remainder is taken before the cast, so the value fits an int however long the span is.
  // 93784 seconds leave 7384 after one day, which reads "1D 02:03:04".
  const auto [h, m, s] = SecondsToArray(static_cast<int>(span.count() % DAY));
  return fmt::format("{}D {:02}:{:02}:{:02}", span.count() / DAY, h, m, s);
}

std::string GameUtils::SecondsToDay(std::int64_t seconds) {
  const auto [h, m, s] = SecondsToArray(static_cast<int>(seconds % DAY));
  return fmt::format("{}d:{}h:{}m:{}s", seconds / DAY, h, m, s);
}

// Hours are not wrapped at a day, so callers that print days pass in only the remainder of the
// day.
std::array<int, 3> GameUtils::SecondsToArray(int seconds) {
  return {seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE};
}

std::string StringUtils::FormatMinute(int seconds) {
  if (seconds < MINUTE) return fmt::format("00:{:02}", seconds);
  return fmt::format("{:02}:{:02}", seconds / MINUTE, seconds % MINUTE);
}

std::string StringUtils::FormatTimeOffline(std::int64_t seconds) {
  // The limits rise, so each later line has at least one whole unit to show: 7199 seconds give 1
  // hour.
  if (seconds < MINUTE) return fmt::format("{} giây trước", seconds);
  if (seconds < HOUR) return fmt::format("{} phút trước", seconds / MINUTE);
  if (seconds < DAY) return fmt::format("{} giờ trước", seconds / HOUR);
  return fmt::format("{} ngày trước", seconds / DAY);
}
