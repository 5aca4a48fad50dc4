/*
 * Queues each feature's reset until the day clock has started, then runs the queue, or drops it
 * when the day is not new.
 */
#include "framework/time/daily_reset.h"

#include <utility>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/per_run.h"
#include "framework/time/game_time.h"

namespace {

struct Resets {
  std::vector<std::pair<std::string, std::function<void()>>> pending;
  bool hasDayBegun = false;
};

}  // namespace

void DailyReset::Register(std::string feature, std::function<void()> reset) {
  PerRun<Resets>().pending.emplace_back(std::move(feature), std::move(reset));
  if (PerRun<Resets>().hasDayBegun) Apply();
}

void DailyReset::Apply() {
  PerRun<Resets>().hasDayBegun = true;
  // Taken out before the loop, so a reset that registers another cannot disturb the iteration.
  const auto resets = std::exchange(PerRun<Resets>().pending, {});
  if (!TimeUtils::GameTime().isFirstSessionInDay) return;
  for (const auto& [feature, reset] : resets) Guarded(feature, reset);
}
