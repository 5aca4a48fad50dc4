/// The step from the player's last action to a new one. From the first such record on, the game's
/// stops and continues count as actions too.
#pragma once

#include "quorix/logs/base_quorix_log.h"

namespace quorix {

class QActionLog : public BaseQuorixLog {
 public:
  explicit QActionLog(std::string actionName);

  std::string Event() const override { return "q_sdk_action_data"; }
  /// Only when the publisher has switched action records on.
  void Send() override;
  void WriteFields(Json& object) const override;

  std::string aFrom;
  std::string aTo;
  int aTime;  // seconds
  int sessionId;
  std::string sessionUid;
};

}  // namespace quorix
