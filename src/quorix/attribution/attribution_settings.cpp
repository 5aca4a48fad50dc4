/*
 * Copies the attribution tokens out of the build settings, and keeps an event that is raised when
 * they were edited.
 */
#include "quorix/attribution/attribution_settings.h"

#include "engine/core/per_run.h"
#include "engine/runtime.h"
#include "platform/platform.h"
#include "quorix/utils/q_event.h"

namespace quorix {

namespace {

// `PerRun` tells its objects apart by type, so this wrapper gives the event a place of its own.
struct Validation {
  QEvent event;
};

}  // namespace

std::optional<QuorixAdjustSettings> QuorixAdjustSettings::LoadInstance() {
  const auto& tokens = Runtime::Host().settings.attribution;
  if (!tokens) return std::nullopt;
  return QuorixAdjustSettings{*tokens};
}

QEvent& QuorixAdjustSettings::ValidateEvent() { return PerRun<Validation>().event; }

void QuorixAdjustSettings::OnValidate() { ValidateEvent().Raise(); }

}  // namespace quorix
