/// The day clock. At its first use in a run it compares today (UTC) with the last day the game was
/// started on, and sets its flags once: a run that lasts past midnight keeps the day of its start.
/// From then on it counts real time, so setting the device's clock does not move it.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/time/date_time.h"

class GameTime {
 public:
  static constexpr std::string_view KEY = "gameTime";

  UtcTime lastLoginTime;
  UtcTime loginTime;
  double loginTimeByEngine = 0;  // real seconds since the app started
  bool isFirstLoginInWeek = false;
  bool isFirstSessionInDay = false;
  bool isFirstSessionAllTime = false;
  bool isNewMonth = false;
  /// A new day has begun, and this is not the very first run.
  bool isNextDayAfterFirstOpen = false;

  void Init(UtcTime utcTime);
  void Load();
  void Save() const;

  /// Unix seconds.
  std::int64_t CurrentTime() const;
  UtcTime NextDay() const;

  // In seconds. A week ends with its Saturday, and a month is taken to end on its 30th.
  std::int64_t TimeToNextDay() const;
  std::int64_t TimeToNextWeek() const;
  std::int64_t TimeToNextMonth() const;

 private:
  void BeginFirstDay();
  void BeginNewDay();
  std::int64_t SecondsUntil(UtcTime moment) const;
};

class TimeUtils {
 public:
  static ::GameTime& GameTime();
};
