/// The player came back `day` days after `localDate`.
#pragma once

#include "quorix/logs/base_quorix_log.h"
#include "quorix/utils/q_time.h"

namespace quorix {

class QRetentionLog : public BaseQuorixLog {
 public:
  QRetentionLog(int day, Date localDate);

  std::string Event() const override { return "q_sdk_retention_data"; }
  void WriteFields(Json& object) const override;

  int day;
  std::string localDate;
};

}  // namespace quorix
