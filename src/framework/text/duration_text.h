/// The texts of countdowns and elapsed times.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace GameUtils {

/// "59s", "2m", "01:01", and from an hour on hours and minutes: "1:2".
std::string GetMin_Second(int seconds);
/// The same four forms in Vietnamese words.
std::string GetSecondStr(int seconds);
/// "1D 02:03:04".
std::string ConvertTimeSpanStr(std::chrono::seconds span);
/// "1d:2h:3m:4s".
std::string SecondsToDay(std::int64_t seconds);
/// Hours, minutes of the hour, seconds of the minute.
std::array<int, 3> SecondsToArray(int seconds);

}  // namespace GameUtils

namespace StringUtils {

/// "00:05", "60:00".
std::string FormatMinute(int seconds);
/// How long ago, in the largest whole unit, in Vietnamese.
std::string FormatTimeOffline(std::int64_t seconds);

}  // namespace StringUtils
