/// The question to the A/B gateway: who the player is, and which tests the device is in already.
#pragma once

#include <cstdint>

#include "quorix/config/receive_config.h"

namespace quorix {

struct SendConfig {
  /// From the stored answer and the present facts.
  SendConfig();

  static std::string ServerURL();
  /// Blocks; throws when no readable answer comes.
  ReceiveConfig Connect() const;

  std::int64_t createdDate;  // Unix seconds of the first run
  std::string runningAbTesting;
  std::vector<ConfigObject> properties;
  std::vector<ConfigObject> abTestingConfigs;
  std::map<std::string, bool> CampaignMeta;
};

}  // namespace quorix
