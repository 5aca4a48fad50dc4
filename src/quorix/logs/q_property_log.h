/// A named property of the player, with its value.
#pragma once

#include "quorix/logs/base_quorix_log.h"

namespace quorix {

class QPropertyLog : public BaseQuorixLog {
 public:
  QPropertyLog(std::string pName, std::string pValue, int priority, int currentLevel);

  std::string Event() const override { return "q_sdk_property_data"; }
  void WriteFields(Json& object) const override;

  std::string pName;
  std::string pValue;
  int priority;
  int currentLevel;
};

}  // namespace quorix
