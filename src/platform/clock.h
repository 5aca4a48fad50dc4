/// The only source of time in a run. Any thread may read it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since the clock was made. Never goes back.
  virtual double Monotonic() const = 0;
  /// The calendar's time, which the player can set.
  virtual std::int64_t UnixMillis() const = 0;
  /// Local time minus UTC.
  virtual int UtcOffsetSeconds() const = 0;
};

class SystemClock : public Clock {
 public:
  SystemClock();

  double Monotonic() const override;
  std::int64_t UnixMillis() const override;
  int UtcOffsetSeconds() const override;

 private:
  double _origin;
};

/// A clock that moves only when told to, by one thread.
class SimulatedClock : public Clock {
 public:
  explicit SimulatedClock(std::int64_t unixMillis, int utcOffsetSeconds = 0);

  void Advance(double seconds);

  double Monotonic() const override;
  std::int64_t UnixMillis() const override;
  int UtcOffsetSeconds() const override { return _utcOffsetSeconds; }

 private:
  std::atomic<std::int64_t> _startMillis;
  std::atomic<std::int64_t> _ticks = 0;
  int _utcOffsetSeconds;
};

/// "2030-01-07T10:00:00Z" as Unix milliseconds. Throws `StartupError` for any other form.
std::int64_t ParseUtcTime(std::string_view text);
