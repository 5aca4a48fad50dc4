/// The A/B gateway's answer. The fields are spelled as the gateway spells its keys.
#pragma once

#include <boost/describe.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/json/json_text.h"

namespace quorix {

struct ConfigObject {
  std::string name;
  Json Value;
};
BOOST_DESCRIBE_STRUCT(ConfigObject, (), (name, Value))

struct ReceiveConfigObject : ConfigObject {
  bool abTesting = false;
};
BOOST_DESCRIBE_STRUCT(ReceiveConfigObject, (ConfigObject), (abTesting))

struct ReceiveConfig {
  std::string runningAbTesting;
  std::map<std::string, bool> CampaignMeta;
  std::vector<ReceiveConfigObject> configs;
};
BOOST_DESCRIBE_STRUCT(ReceiveConfig, (), (runningAbTesting, CampaignMeta, configs))

}  // namespace quorix
