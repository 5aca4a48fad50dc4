#pragma once

#include "platform/services/remote_values_service.h"

/// Serves the values of the setting "local.remoteConfig" after "local.remoteConfigDelay" seconds.
class LocalRemoteValues : public RemoteValuesService {
 public:
  void Fetch(double cacheSeconds, std::function<void(RemoteFetch)> onDone) override;
  std::map<std::string, std::string> Activate() override;
};
