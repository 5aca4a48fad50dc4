/// Dates and times as the SDK stores and sends them, and its view of the run's clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorix {

using Date = std::chrono::sys_days;
using TimeSpan = std::chrono::duration<double>;

/// What a wall clock showed, with that clock's distance from UTC.
struct DateTime {
  /// Reads "yyyy-MM-dd HH:mm:ss+hh:mm"; throws `QSdkException`.
  static DateTime Parse(std::string_view text);
  std::string ToString() const;

  Date Day() const { return std::chrono::floor<std::chrono::days>(clock); }
  /// The same moment on the device's present clock.
  DateTime ToLocal() const;

  std::chrono::sys_seconds clock;
  std::chrono::minutes offset{0};
};

/// The game's time scale plays no part in it.
class QTime {
 public:
  static std::int64_t CurrentTimeMillis();
  static std::int64_t CurrentTimeSec();
  static std::int64_t CurrentTimeNano();
  static DateTime UtcNow();
  static DateTime LocalNow() { return UtcNow().ToLocal(); }

  /// "yyyy-MM-dd".
  static std::string DateToString(Date date);
  /// Throws `QSdkException`.
  static Date StringToDate(std::string_view text);
  /// Cut to whole seconds, and never negative.
  static int WholeSeconds(TimeSpan span);
};

}  // namespace quorix
