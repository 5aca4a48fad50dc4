/*
 * Schedules the blocking gateway update as an action and yields each frame until it is done, so
 * start-up waits while frames go on.
 */
#include "quorix/config/q_config_init.h"

#include "quorix/actions/q_action.h"
#include "quorix/config/quorix_config.h"

namespace quorix {

Routine QConfigInit::Init() {
  const auto update = std::make_shared<UnitAction>(QuorixConfig::RunUpdateFromNet);
  update->Schedule();
  while (!update->Done()) co_await NextFrame();
}

}  // namespace quorix
