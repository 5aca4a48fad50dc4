/// Hosts the routines of code that has no component of its own. Such a routine outlives the object
/// that started it, so it must hold that object by `Ref` or be stopped by it.
#pragma once

#include <vector>

#include "framework/singletons/mono_singleton.h"

class Executors : public MonoSingleton<Executors> {
 public:
  static RoutineHandle RunCoroutineWithReturn(Routine routine);
  static void RunCoroutineWithoutReturn(Routine routine);
  /// Ignores a handle that did not come from `RunCoroutineWithReturn`.
  static void StopRoutine(RoutineHandle handle);

  // The same on this host, whether or not it is the singleton.
  RoutineHandle RunCoroutineWithReturnHere(Routine routine);
  void RunCoroutineWithoutReturnHere(Routine routine);
  void StopRoutineHere(RoutineHandle handle);

  void StopAll();

 private:
  std::vector<RoutineHandle> _savedCoroutines;
};
