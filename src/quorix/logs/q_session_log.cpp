#include "quorix/logs/q_session_log.h"

#include "quorix/data/q_data_pool.h"
#include "quorix/facts/q_player_info_repo.h"
#include "quorix/logs/convert_contract_resolver.h"

namespace quorix {

BOOST_DESCRIBE_STRUCT(QSessionLog, (),
                      (gameMode, sessionId, sessionTime, currentLevel, modeTotalTime))

QSessionLog::QSessionLog(std::string gameMode, TimeSpan sessionTime, int currentLevel)
    : BaseQuorixLog("QSessionLog"),
      gameMode(std::move(gameMode)),
      sessionId(QPlayerInfoRepo::SessionId()),
      sessionTime(QTime::WholeSeconds(sessionTime)),
      currentLevel(currentLevel) {
  modeTotalTime = QDataPool::Instance().Compute<std::int64_t>(
      "Session_Total_" + this->gameMode,
      [this](bool, std::int64_t total) { return total + this->sessionTime; });
}

void QSessionLog::WriteFields(Json& object) const {
  BaseQuorixLog::WriteFields(object);
  ConvertContractResolver({.sortKeys = {"gameMode"}}).Write(*this, object);
}

}  // namespace quorix
