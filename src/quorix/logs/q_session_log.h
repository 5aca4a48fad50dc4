/// Time spent in a mode of the game. Making the record adds it to that mode's total.
#pragma once

#include "quorix/logs/base_quorix_log.h"
#include "quorix/utils/q_time.h"

namespace quorix {

class QSessionLog : public BaseQuorixLog {
 public:
  QSessionLog(std::string gameMode, TimeSpan sessionTime, int currentLevel);

  std::string Event() const override { return "q_sdk_session_data"; }
  void WriteFields(Json& object) const override;

  std::string gameMode;
  int sessionId;
  int sessionTime;  // seconds
  int currentLevel;
  std::int64_t modeTotalTime;  // seconds
};

}  // namespace quorix
