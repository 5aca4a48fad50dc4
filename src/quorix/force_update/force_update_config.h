/// The versions below which the publisher demands or suggests an update, and where to get it.
#pragma once

#include "quorix/config/quorix_config.h"

namespace quorix {

struct ForceUpdateConfig : QuorixConfig {
  std::string q_core_popupUpdate_url_store_android;
  std::string q_core_popupUpdate_url_store_ios;
  std::string q_core_popupUpdate_minVersion_android;
  std::string q_core_popupUpdate_minVersion_ios;
  std::string q_core_popupUpdate_targetVersion_android;
  std::string q_core_popupUpdate_targetVersion_ios;
};
BOOST_DESCRIBE_STRUCT(ForceUpdateConfig, (),
                      (q_core_popupUpdate_url_store_android, q_core_popupUpdate_url_store_ios,
                       q_core_popupUpdate_minVersion_android, q_core_popupUpdate_minVersion_ios,
                       q_core_popupUpdate_targetVersion_android,
                       q_core_popupUpdate_targetVersion_ios))

}  // namespace quorix
