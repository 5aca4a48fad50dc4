/// The newest answer of the A/B gateway, which outlives the run in the data store. Any thread may
/// use it.
#pragma once

#include <memory>

#include "quorix/config/receive_config.h"

namespace quorix {

class QuorixConfigRepo {
 public:
  static constexpr const char* CONFIG = "QUORIX_CONFIG";

  static void Save(ReceiveConfig answer);
  /// Empty until some run has had an answer. A later `Save` does not change it.
  static std::shared_ptr<const ReceiveConfig> Current();

  static std::vector<ReceiveConfigObject> RemoteConfigs() { return Current()->configs; }
  static std::vector<ConfigObject> TestingConfigs() { return Select(true); }
  static std::vector<ConfigObject> NonTestConfigs() { return Select(false); }
  static std::string RunningAbTesting() { return Current()->runningAbTesting; }
  static std::map<std::string, bool> CampaignMeta() { return Current()->CampaignMeta; }

 private:
  static std::vector<ConfigObject> Select(bool abTesting);
};

}  // namespace quorix
