/// The program's log: one line per message on standard error. Any thread may write to it.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

enum class LogType { Error, Assert, Warning, Log, Exception };

class Log {
 public:
  static void Write(LogType type, std::string_view text);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
  }
};

struct LogLine {
  LogType type = LogType::Log;
  std::string text;
};

/// Collects everything that is logged, by any thread, for as long as it lives.
class LogCapture {
 public:
  /// While a `Quiet` capture lives, nothing goes to standard error.
  enum Mode { Echo, Quiet };

  explicit LogCapture(Mode mode = Echo);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  int Count(std::string_view substring) const;
  int Count(LogType type) const;
  void Clear();

 private:
  friend class Log;

  Mode _mode;
  std::vector<LogLine> _lines;
};
