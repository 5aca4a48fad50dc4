#pragma once

#include <boost/describe.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/json/json_text.h"

namespace quorix {

// The fields of these records are spelled as the gateway spells its keys.

struct ConfigObject {
  std::string name;
  Json Value;
};
BOOST_DESCRIBE_STRUCT(ConfigObject, (), (name, Value))

struct ReceiveConfigObject : ConfigObject {
  bool abTesting = false;
};
BOOST_DESCRIBE_STRUCT(ReceiveConfigObject, (ConfigObject), (abTesting))

/// The A/B gateway's answer.
struct ReceiveConfig {
  std::string runningAbTesting;
  std::map<std::string, bool> CampaignMeta;
  std::vector<ReceiveConfigObject> configs;
};
BOOST_DESCRIBE_STRUCT(ReceiveConfig, (), (runningAbTesting, CampaignMeta, configs))

}  // namespace quorix
