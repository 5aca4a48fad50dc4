/*
 * Keeps a per-run pointer to the typed switches, set on first use and, once AssignEvent has
 * subscribed Refresh, moved to the new record after each successful update.
 */
#include "quorix/config/analytic_config.h"

#include <atomic>

#include "engine/core/per_run.h"

namespace quorix {

namespace {

struct Switches {
  std::atomic<const AnalyticConfig*> current = nullptr;
};

void Refresh() { PerRun<Switches>().current = &QuorixConfig::Instance<AnalyticConfig>(); }

}  // namespace

void AnalyticConfigs::AssignEvent() { QuorixConfig::OnUpdateFromNet().Subscribe(Refresh); }

const AnalyticConfig& AnalyticConfigs::Instance() {
  if (!PerRun<Switches>().current) Refresh();
  return *PerRun<Switches>().current;
}

}  // namespace quorix
