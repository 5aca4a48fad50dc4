/*
 * Adds up banner revenue per key and, when the game stops, turns each sum into one ad record and
 * sends them as one batch.
 */
#include "quorix/legacy/banner_log_statistic.h"

#include "quorix/facts/q_player_info_repo.h"
#include "quorix/logs/q_ad_log.h"
#include "quorix/runtime/q_game_obj.h"
#include "quorix/sending/log_wrappers.h"

namespace quorix {

BannerLogStatistic::BannerLogStatistic() {
  QGameObj::OnGameStop().Subscribe([this] { SendSums(); });
}

void BannerLogStatistic::Add(const Key& placement, double revenue) {
  const std::lock_guard lock(_mutex);
  _revenues[placement] += revenue;
}

void BannerLogStatistic::SendSums() {
  std::unique_lock lock(_mutex);
  // Taking the sums also empties the map, so no revenue is sent twice. The lock is released before
  // the records are made, so Add need not wait for them.
  const std::map<Key, double> revenues = std::exchange(_revenues, {});
  lock.unlock();

  MessageBatch batch;
  for (const auto& [key, revenue] : revenues) {
    batch.Add(QAdLog(AdType::Banner, key.adWhere, key.adPrecision, key.adCountry, key.adNetwork,
                     key.adMediation, QPlayerInfoRepo::MaxPassedLevel(), revenue));
  }
  batch.Send();
}

}  // namespace quorix
