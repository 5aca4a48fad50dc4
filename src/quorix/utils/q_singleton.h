#pragma once

#include "engine/core/per_run.h"

namespace quorix {

/// One `T` for the run, made at first use on whichever thread asks first.
template <class T>
class QSingleton {
 public:
  static T& Instance() { return PerRun<T>(); }
};

}  // namespace quorix
