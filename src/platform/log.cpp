#include "platform/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>

namespace {

constexpr std::array LABELS = {"error", "assert", "warning", "log", "exception"};

// Like standard error itself, these belong to the process and not to a run.
std::mutex logMutex;
std::vector<LogCapture*> captures;

}  // namespace

void Log::Write(LogType type, std::string_view text) {
  const std::lock_guard lock(logMutex);
  bool quiet = false;
  for (LogCapture* capture : captures) {
    capture->_lines.push_back({type, std::string(text)});
    quiet = quiet || capture->_mode == LogCapture::Quiet;
  }
  if (quiet) return;
  const std::string line = fmt::format("[{}] {}\n", LABELS[static_cast<std::size_t>(type)], text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

LogCapture::LogCapture(Mode mode) : _mode(mode) {
  const std::lock_guard lock(logMutex);
  captures.push_back(this);
}

LogCapture::~LogCapture() {
  const std::lock_guard lock(logMutex);
  std::erase(captures, this);
}

std::vector<LogLine> LogCapture::Lines() const {
  const std::lock_guard lock(logMutex);
  return _lines;
}

int LogCapture::Count(std::string_view substring) const {
  const std::lock_guard lock(logMutex);
  return static_cast<int>(std::ranges::count_if(
      _lines, [&](const LogLine& line) { return line.text.find(substring) != std::string::npos; }));
}

int LogCapture::Count(LogType type) const {
  const std::lock_guard lock(logMutex);
  return static_cast<int>(std::ranges::count(_lines, type, &LogLine::type));
}

void LogCapture::Clear() {
  const std::lock_guard lock(logMutex);
  _lines.clear();
}
