/*
 * Gives each static call its kind and passes it to the instance, where IsCanShowLog decides before
 * anything reaches the platform log.
 */
#include "framework/logging/kr_logger.h"

void KRLogger::Log(std::string_view message) { Instance().Log(LogType::Log, message); }

void KRLogger::LogWarning(std::string_view message) { Instance().Log(LogType::Warning, message); }

void KRLogger::LogError(std::string_view message) { Instance().Log(LogType::Error, message); }

void KRLogger::LogException(std::string_view message) {
  Instance().Log(LogType::Exception, message);
}

void KRLogger::Log(LogType type, std::string_view message) const {
  if (IsCanShowLog(type)) ::Log::Write(type, message);
}

bool KRLogger::IsCanShowLog(LogType type) const {
  // enableLog outranks the exemption: while it is false, exceptions are held back too.
  return enableLog && (type == LogType::Exception || type <= logFilter);
}
