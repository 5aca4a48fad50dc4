/// Button handlers that send one sample record each, for trying out a new event-log address.
#pragma once

#include "engine/scene/component.h"
#include "quorix/legacy/dwh_log.h"

namespace quorix {

class TestScript : public Component {
 public:
  void BtnResourceLog() {
    DWHLog::Instance().ResourceLog(FlowType::Source, "sample", "gold", "sample", 1);
  }
  void BtnInappLog() { DWHLog::Instance().InAppLog(1, "sample", 1, "USD", "sample", "sample", ""); }
  void BtnLevelLog() { DWHLog::Instance().LevelLog(1, 1, 1, "sample", LevelStatus::Pass); }
  void BtnAdsLog() { DWHLog::Instance().AdsLog(AdType::Reward, "sample"); }
};

}  // namespace quorix
