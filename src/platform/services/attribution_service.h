/// The install-attribution service. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Where an install came from. The service leaves out what it does not know.
struct Attribution {
  std::optional<std::string> trackerToken;
  std::optional<std::string> network;
  std::optional<std::string> campaign;
  std::optional<std::string> adgroup;
  std::optional<std::string> creative;
  std::optional<std::string> costType;
  std::optional<double> costAmount;
  std::optional<std::string> costCurrency;
};

struct AttributionConfig {
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Info, Suppress };

  std::string appToken;
  Environment environment = Environment::Sandbox;
  bool allowSuppressLogLevel = false;
  LogLevel logLevel = LogLevel::Info;
  bool sendInBackground = false;
  /// Called on the main thread, through the scene object named `callbackObject`.
  std::function<void(const Attribution&)> onAttributionChanged;
  std::string callbackObject;
};

struct AttributionEvent {
  std::string token;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void Start(AttributionConfig config) = 0;
  /// The service's own id for this device; nothing before the start.
  virtual std::optional<std::string> DeviceId() const = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
};
