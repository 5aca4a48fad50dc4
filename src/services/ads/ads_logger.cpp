/*
 * Supplies the loggers behind `IAdsLogger` and the factory that picks one by type. The combined
 * logger passes each message on to one of each other kind, which it gets from the same factory.
 */
#include "services/ads/ads_logger.h"

#include <array>
#include <stdexcept>

#include "framework/logging/kr_logger.h"
#include "services/analytics/firebase_utils.h"

namespace {

class NoLogger : public IAdsLogger {
  void Log(const std::string&, const EventParameters&) override {}
};

// Writes the message alone and drops the parameters.
class DebugAdsLogger : public IAdsLogger {
  void Log(const std::string& message, const EventParameters&) override { KRLogger::Log(message); }
};

class FirebaseLogger : public IAdsLogger {
  void Log(const std::string& message, const EventParameters& parameters) override {
    FirebaseUtils::LogEventsAPI(message, parameters);
  }
};

class AllLogger : public IAdsLogger {
  void Log(const std::string& message, const EventParameters& parameters) override {
    for (const auto& logger : _loggers) logger->Log(message, parameters);
  }

  // `LoggerType::All` must stay out of this list, or building one `AllLogger` would build another
  // without end.
  std::array<std::unique_ptr<IAdsLogger>, 3> _loggers{
      LoggerFactory::CreateLogger(LoggerType::NoLog),
      LoggerFactory::CreateLogger(LoggerType::Debug),
      LoggerFactory::CreateLogger(LoggerType::Firebase)};
};

}  // namespace

std::unique_ptr<IAdsLogger> LoggerFactory::CreateLogger(LoggerType type) {
  switch (type) {
    case LoggerType::NoLog:
      return std::make_unique<NoLogger>();
    case LoggerType::Debug:
      return std::make_unique<DebugAdsLogger>();
    case LoggerType::Firebase:
      return std::make_unique<FirebaseLogger>();
    case LoggerType::All:
      return std::make_unique<AllLogger>();
  }
  // Reached only by a value cast from outside the enumeration. Without a `default` case, compilers
  // can warn when a new type is left out of the switch.
  throw std::out_of_range("type");
}
