/// The publisher's remote switches for the event log.
#pragma once

#include "quorix/config/quorix_config.h"

namespace quorix {

struct AnalyticConfig : QuorixConfig {
  /// Holds back single sends only; batches go out regardless.
  bool qCoreAnalyticShouldNotSendLogToServer = false;
  bool qCoreAnalyticActionLogEnable = false;
};
BOOST_DESCRIBE_STRUCT(AnalyticConfig, (),
                      (qCoreAnalyticShouldNotSendLogToServer, qCoreAnalyticActionLogEnable))

class AnalyticConfigs {
 public:
  /// Has `Instance` follow the updates from the gateway.
  static void AssignEvent();
  static const AnalyticConfig& Instance();
};

}  // namespace quorix
