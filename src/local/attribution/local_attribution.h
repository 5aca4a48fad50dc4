/// Stands in for the install-attribution service: a moment after its start it reports the install
/// as organic, and the events that it is given go to the outbox.
#pragma once

#include "platform/services/attribution_service.h"

class LocalAttribution : public AttributionService {
 public:
  void Start(AttributionConfig config) override;
  std::optional<std::string> DeviceId() const override { return _deviceId; }
  void TrackEvent(const AttributionEvent& event) override;

 private:
  std::optional<std::string> _deviceId;
};
