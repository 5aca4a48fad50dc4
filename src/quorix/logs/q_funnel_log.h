/// A numbered step of a funnel, reached. Steps out of order or repeated are logged as errors and
/// still reported.
#pragma once

#include "quorix/logs/base_quorix_log.h"

namespace quorix {

class QFunnelLog : public BaseQuorixLog {
 public:
  QFunnelLog(std::string funnelName, std::string action, int priority, int currentLevel);

  std::string Event() const override { return "q_sdk_funnel_data"; }
  void WriteFields(Json& object) const override;

  std::string funnelName;
  std::string funnelDay;  // of step 0
  int priority;
  std::string action;
  int currentLevel;

 private:
  void NoteStep(int step);
  std::string StepKey(int step) const { return funnelName + std::to_string(step); }
};

}  // namespace quorix
