/// Stands in for the platform's advertising id with one that is always the same on this machine.
#pragma once

#include "platform/services/advertising_id_service.h"

class LocalAdvertisingId : public AdvertisingIdService {
 public:
  std::optional<std::string> AdvertisingId() override;
};
