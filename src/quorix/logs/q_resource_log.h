/// An amount of something that the player earned or spent.
#pragma once

#include "quorix/logs/base_quorix_log.h"

namespace quorix {

enum class FlowType { Source, Sink };

class QResourceLog : public BaseQuorixLog {
 public:
  QResourceLog(FlowType flowType, std::string itemType, std::string currency, std::string itemId,
               std::int64_t amount, int currentLevel);

  std::string Event() const override { return "q_sdk_resource_data"; }
  void WriteFields(Json& object) const override;

  FlowType flowType;
  std::string itemType;
  std::string currency;
  std::string itemId;
  std::int64_t amount;
  int currentLevel;
};

}  // namespace quorix
