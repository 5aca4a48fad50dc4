/*
 * Implements a clock that reads the system's time and one that is advanced by hand, plus a strict
 * parser for UTC times. The simulated clock keeps its time as a whole number of ticks, from which
 * both its monotonic and its calendar time are derived, so the two stay in step.
 */
#include "platform/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

#include "platform/startup_error.h"

namespace {

namespace chrono = std::chrono;

// Divisible by 60 and by 1000, so that frames and milliseconds add up without drift.
constexpr std::int64_t TICKS_PER_SECOND = 90'000'000;
constexpr std::int64_t TICKS_PER_MILLI = TICKS_PER_SECOND / 1000;

// The steady clock is unaffected by changes to the system's date.
double SteadySeconds() {
  return chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

bool HasUtcForm(std::string_view text) {
  constexpr std::string_view FORM = "####-##-##T##:##:##Z";
  // `equal` also compares the lengths, so text after the `Z` is refused.
  return std::ranges::equal(text, FORM, [](char actual, char wanted) {
    return wanted == '#' ? actual >= '0' && actual <= '9' : actual == wanted;
  });
}

}  // namespace

SystemClock::SystemClock() : _origin(SteadySeconds()) {}

double SystemClock::Monotonic() const { return SteadySeconds() - _origin; }

std::int64_t SystemClock::UnixMillis() const {
  const auto sinceEpoch = chrono::system_clock::now().time_since_epoch();
  return chrono::duration_cast<chrono::milliseconds>(sinceEpoch).count();
}

int SystemClock::UtcOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Takes the offset in force now, daylight saving included, and falls back to UTC when the
  // conversion fails.
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

SimulatedClock::SimulatedClock(std::int64_t unixMillis, int utcOffsetSeconds)
    : _startMillis(unixMillis), _utcOffsetSeconds(utcOffsetSeconds) {}

// Rounding to whole ticks keeps sums exact: a frame of 1/60 s is 1,500,000 ticks, and 60 of them
// make one second.
void SimulatedClock::Advance(double seconds) { _ticks += std::llround(seconds * TICKS_PER_SECOND); }

double SimulatedClock::Monotonic() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }

// Divides the total, so fractions are not lost between steps: one frame shows 16 ms and three show
// 50.
std::int64_t SimulatedClock::UnixMillis() const { return _startMillis + _ticks / TICKS_PER_MILLI; }

std::int64_t ParseUtcTime(std::string_view text) {
  const StartupError malformed(fmt::format("\"{}\" is no time like 2030-01-07T10:00:00Z", text));
  // Must come before `number`, since `stoi` would throw its own exceptions on malformed text.
  if (!HasUtcForm(text)) throw malformed;
  // `stoi` stops at the first character that is not a digit, so the separators end each number.
  const auto number = [&](std::size_t at) { return std::stoi(std::string(text.substr(at))); };
  const chrono::year_month_day date = chrono::year(number(0)) / number(5) / number(8);
  const chrono::hours hours(number(11));
  const chrono::minutes minutes(number(14));
  const chrono::seconds seconds(number(17));
  // The form alone would admit dates such as February 30. A leap second, written as 60, is refused
  // too.
  if (!date.ok() || hours.count() > 23 || minutes.count() > 59 || seconds.count() > 59) {
    throw malformed;
  }
  const auto time = chrono::sys_days(date) + hours + minutes + seconds;
  // 1970-01-02T00:00:01Z gives 86,401,000.
  return chrono::milliseconds(time.time_since_epoch()).count();
}
