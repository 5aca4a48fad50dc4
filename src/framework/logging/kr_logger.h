/// The gate through which the framework logs, so that a release can silence it in one place. One
/// that no scene has set up lets nothing through. Main thread only.
#pragma once

#include <fmt/format.h>

#include <string_view>

#include "framework/singletons/mono_singleton.h"
#include "platform/log.h"

class KRLogger : public MonoSingleton<KRLogger> {
 public:
  bool enableLog = false;
  /// The least severe kind that passes. Exceptions pass any filter.
  LogType logFilter = LogType::Error;

  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogException(std::string_view message);

  void Log(LogType type, std::string_view message) const;
  bool IsCanShowLog(LogType type) const;
};

/// The gate as an object, for code that is handed its logger.
struct DebugLogger {
  void Log(const auto& message) const { KRLogger::Log(fmt::format("{}", message)); }
};
