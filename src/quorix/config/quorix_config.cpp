/*
 * Builds typed records from the newest gateway answer and caches one per type. A successful update
 * saves the answer, empties the cache and raises the event on the main thread, so the next
 * Instance call fills a new record. A failed request leaves both the answer and the cached records
 * in use.
 */
#include "quorix/config/quorix_config.h"

#include <atomic>

#include "quorix/actions/chain_actions.h"
#include "quorix/config/quorix_config_repo.h"
#include "quorix/config/send_config.h"
#include "quorix/utils/q_concurrent_dict.h"
#include "quorix/utils/quorix_log.h"

namespace quorix {

namespace {

struct Records {
  QConcurrentDict<std::type_index, std::shared_ptr<QuorixConfig>> cache;
  /// An update comes on a pool thread, perhaps while the game reads a record, so none is freed.
  QQueue<std::shared_ptr<QuorixConfig>> everMade;
  std::atomic<ExecState> updateFromNet = ExecState::NotStarted;
  QEvent onUpdateFromNet;
};

}  // namespace

ExecState QuorixConfig::UpdateFromNet() { return PerRun<Records>().updateFromNet; }

QEvent& QuorixConfig::OnUpdateFromNet() { return PerRun<Records>().onUpdateFromNet; }

void QuorixConfig::RunUpdateFromNet() {
  Records& records = PerRun<Records>();
  try {
    records.updateFromNet = ExecState::Processing;
    QuorixConfigRepo::Save(SendConfig().Connect());
    // Must follow Save: clearing first would let a reader build a record from the old answer in
    // between, and that one would stay cached.
    records.cache.Clear();
    records.updateFromNet = ExecState::Succeed;
    std::make_shared<MainThreadAction>([] { OnUpdateFromNet().Raise(); })->Schedule();
  } catch (const std::exception& error) {
    records.updateFromNet = ExecState::Failed;
    // With no server address set, the failure shows in the state only and is not logged.
    if (!SendConfig::ServerURL().empty()) CoreLogger::Instance().Warning(error.what());
  }
}

std::string QuorixConfig::RunningAbTesting() { return QuorixConfigRepo::RunningAbTesting(); }

std::string QuorixConfig::AbTestingString() {
  std::string text;
  for (const ConfigObject& config : QuorixConfigRepo::TestingConfigs()) {
    text += (text.empty() ? "" : "_") + config.name + ":" + InvariantText(config.Value);
  }
  return text;
}

QuorixConfig& QuorixConfig::Cached(std::type_index type, std::shared_ptr<QuorixConfig> (*make)()) {
  Records& records = PerRun<Records>();
  // The factory runs only when the type has no cached record. The reference outlives a Clear
  // because everMade is a second owner.
  return *records.cache.ComputeIfAbsent(type, [&] {
    std::shared_ptr<QuorixConfig> record = make();
    records.everMade.Enqueue(record);
    return record;
  });
}

void QuorixConfig::Fill(const ConfigField& field) {
  // Holding the pointer keeps this answer alive through the loop, even if a Save replaces it
  // meanwhile.
  const std::shared_ptr<const ReceiveConfig> answer = QuorixConfigRepo::Current();
  for (const ReceiveConfigObject& config : answer->configs) {
    // Names must match exactly, and a field without a match keeps its default. If a name comes
    // twice, the later value that converts wins.
    if (config.name == field.name) field.Assign(config.Value);
  }
}

}  // namespace quorix
