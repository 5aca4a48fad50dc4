/// The start-up step that asks the A/B gateway, on a pool thread. It ends with or without an
/// answer.
#pragma once

#include "quorix/runtime/quorix_main.h"

namespace quorix {

class QConfigInit : public IQInit {
 public:
  Routine Init() override;
};

}  // namespace quorix
