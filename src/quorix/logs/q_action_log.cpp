#include "quorix/logs/q_action_log.h"

#include <mutex>

#include "engine/core/per_run.h"
#include "quorix/config/analytic_config.h"
#include "quorix/facts/play_time_check_service.h"
#include "quorix/facts/q_device_info_repo.h"
#include "quorix/facts/q_player_info_repo.h"
#include "quorix/logs/convert_contract_resolver.h"
#include "quorix/runtime/q_game_obj.h"
#include "quorix/sending/log_wrappers.h"
#include "quorix/utils/guid.h"

namespace quorix {

BOOST_DESCRIBE_STRUCT(QActionLog, (), (aFrom, aTo, aTime, sessionId, sessionUid))

namespace {

struct ActionTrail {
  ActionTrail() {
    QGameObj::OnGameContinue().Subscribe([] { QActionLog("GameContinue").Send(); });
    QGameObj::OnGameStop().Subscribe([] { SendInBackground(DataWrapper(QActionLog("GameStop"))); });
  }

  const std::string sessionUid =
      Guid::New(fmt::format("{} {}", QDeviceInfoRepo::DeviceId(), QPlayerInfoRepo::SessionId()));
  std::mutex mutex;
  std::string lastAction = "GameStart";
  std::int64_t lastTime = PlayTimeCheckService::SessionStartTime();
};

}  // namespace

QActionLog::QActionLog(std::string actionName)
    : BaseQuorixLog("QActionLog"),
      aTo(std::move(actionName)),
      sessionId(QPlayerInfoRepo::SessionId()) {
  ActionTrail& trail = PerRun<ActionTrail>();
  const std::lock_guard lock(trail.mutex);
  const std::int64_t now = QTime::CurrentTimeSec();
  aFrom = std::exchange(trail.lastAction, aTo);
  aTime = QTime::WholeSeconds(std::chrono::seconds(now - std::exchange(trail.lastTime, now)));
  sessionUid = trail.sessionUid;
}

void QActionLog::Send() {
  if (AnalyticConfigs::Instance().qCoreAnalyticActionLogEnable) BaseQuorixLog::Send();
}

void QActionLog::WriteFields(Json& object) const {
  BaseQuorixLog::WriteFields(object);
  ConvertContractResolver({.sortKeys = {"aFrom", "aTo"}}).Write(*this, object);
}

}  // namespace quorix
