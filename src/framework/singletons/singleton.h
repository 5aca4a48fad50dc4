/// A plain object that is made on first use and lasts for the run.
#pragma once

#include "engine/core/per_run.h"

template <class T>
class Singleton {
 public:
  static T& Instance() { return PerRun<T>(); }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;
};
