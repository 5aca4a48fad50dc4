/// One `T` for the run, made at first use on whichever thread asks first.
#pragma once

#include "engine/core/per_run.h"

namespace quorix {

template <class T>
class QSingleton {
 public:
  static T& Instance() { return PerRun<T>(); }
};

}  // namespace quorix
