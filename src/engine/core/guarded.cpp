/*
 * Turns the exception in flight into a log entry, and so must be called from inside a handler.
 */
#include "engine/core/guarded.h"

#include <fmt/format.h>

#include <exception>

#include "platform/log.h"

void LogCurrentException(std::string_view objectName) {
  try {
    // Rethrown only to recover its type.
    throw;
  } catch (const std::exception& error) {
    Log::Write(LogType::Exception, fmt::format("{}: {}", objectName, error.what()));
  } catch (...) {
    Log::Write(LogType::Exception, fmt::format("{}: unknown exception", objectName));
  }
}
