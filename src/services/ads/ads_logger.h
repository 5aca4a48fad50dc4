#pragma once

#include <memory>
#include <string>

#include "services/analytics/event_parameter.h"

/// Where the ad adapters report their loads and shows: nowhere, the log, analytics or all of them.

enum class LoggerType { NoLog, Debug, Firebase, All };

class IAdsLogger {
 public:
  virtual ~IAdsLogger() = default;
  virtual void Log(const std::string& message, const EventParameters& parameters) = 0;
};

class LoggerFactory {
 public:
  /// Throws `std::out_of_range` for a value outside the enumeration.
  static std::unique_ptr<IAdsLogger> CreateLogger(LoggerType type);
};
