/*
 * Holds the gateway answer as a read-only snapshot behind a mutex, loaded from the data store on
 * first use. Save swaps the pointer instead of editing the object, so readers need the lock only
 * while they copy the pointer.
 */
#include "quorix/config/quorix_config_repo.h"

#include <mutex>

#include "quorix/data/q_data_pool.h"

namespace quorix {

namespace {

struct Answer {
  std::mutex locker;
  std::shared_ptr<const ReceiveConfig> receiveConfig = std::make_shared<ReceiveConfig>(
      QDataPool::Instance().GetOrDefault(QuorixConfigRepo::CONFIG, ReceiveConfig()));
};

}  // namespace

void QuorixConfigRepo::Save(ReceiveConfig answer) {
  Answer& current = PerRun<Answer>();
  // Has to come before the std::move below, which gives the answer's contents away.
  QDataPool::Instance().Save(CONFIG, answer);
  const std::lock_guard lock(current.locker);
  current.receiveConfig = std::make_shared<ReceiveConfig>(std::move(answer));
}

std::shared_ptr<const ReceiveConfig> QuorixConfigRepo::Current() {
  Answer& current = PerRun<Answer>();
  const std::lock_guard lock(current.locker);
  return current.receiveConfig;
}

std::vector<ConfigObject> QuorixConfigRepo::Select(bool abTesting) {
  const std::shared_ptr<const ReceiveConfig> answer = Current();
  std::vector<ConfigObject> selected;
  for (const ReceiveConfigObject& config : answer->configs) {
    // Copies only the ConfigObject part, so the abTesting flag is not in the result.
    if (config.abTesting == abTesting) selected.push_back(config);
  }
  return selected;
}

}  // namespace quorix
