/// The platform's resettable id for advertising. Main thread only.
#pragma once

#include <optional>
#include <string>

class AdvertisingIdService {
 public:
  virtual ~AdvertisingIdService() = default;

  /// Nothing when the device has none. Throws when the platform fails to answer.
  virtual std::optional<std::string> AdvertisingId() = 0;
};
