/// The start-up step that refreshes the advertising id. When the platform gives none, the id of an
/// earlier run stays in use.
#pragma once

#include "quorix/attribution/attribution_values.h"
#include "quorix/runtime/quorix_main.h"

namespace quorix {

class QuorixAdvertisingId : public IQInit {
 public:
  /// Unset until the step has run. Any thread may read it.
  static OptionalText Value();
  /// Nothing when the service is missing, has no id or fails.
  static OptionalText AskPlatform();

  Routine Init() override;
};

}  // namespace quorix
