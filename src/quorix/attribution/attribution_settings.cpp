#include "quorix/attribution/attribution_settings.h"

#include "engine/runtime.h"
#include "platform/platform.h"

namespace quorix {

std::optional<QuorixAdjustSettings> QuorixAdjustSettings::LoadInstance() {
  const auto& tokens = Runtime::Host().settings.attribution;
  if (!tokens) return std::nullopt;
  return QuorixAdjustSettings{*tokens};
}

}  // namespace quorix
