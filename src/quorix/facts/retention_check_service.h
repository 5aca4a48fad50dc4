/// Sends a retention record on the first run, and on the first run of each later local day.
#pragma once

#include "quorix/utils/q_time.h"

namespace quorix {

class RetentionCheckService {
 public:
  static void Init();

  /// Whole days since the first run.
  static int Retention();
  static Date FirstLoginDate();
};

}  // namespace quorix
