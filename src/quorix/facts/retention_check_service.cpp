/*
 * Compares today's local day with the day of the latest run, kept in the data pool, and schedules
 * a retention record when the day is new.
 */
#include "quorix/facts/retention_check_service.h"

#include <algorithm>

#include "quorix/actions/chain_actions.h"
#include "quorix/data/q_data_pool.h"
#include "quorix/facts/q_player_info_repo.h"
#include "quorix/logs/q_retention_log.h"

namespace quorix {

namespace {

constexpr const char* LATEST_DATE_KEY = "LATEST_DATE";

void SendRetention() {
  QRetentionLog(RetentionCheckService::Retention(), RetentionCheckService::FirstLoginDate()).Send();
}

}  // namespace

void RetentionCheckService::Init() {
  const DateTime now = QTime::LocalNow();
  QDataPool::Instance().Compute<DateTime>(LATEST_DATE_KEY, [&](bool hasRun, DateTime latest) {
    // Without a stored run `latest` means nothing, so `hasRun` is tested first.
    if (!hasRun || now.Day() > latest.Day()) std::make_shared<WaitInit>(SendRetention)->Schedule();
    return now;
  });
}

int RetentionCheckService::Retention() {
  // A clock set back to before the first run would give a negative count; it becomes 0.
  return std::max(0, static_cast<int>((QTime::LocalNow().Day() - FirstLoginDate()).count()));
}

Date RetentionCheckService::FirstLoginDate() { return QPlayerInfoRepo::FirstLoginDate(); }

}  // namespace quorix
