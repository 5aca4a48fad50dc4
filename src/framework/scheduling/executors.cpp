#include "framework/scheduling/executors.h"

#include <utility>

RoutineHandle Executors::RunCoroutineWithReturn(Routine routine) {
  Executors& host = Instance();
  const RoutineHandle handle = host.StartRoutine(std::move(routine));
  std::erase_if(host._savedCoroutines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  host._savedCoroutines.push_back(handle);
  return handle;
}

void Executors::RunCoroutineWithoutReturn(Routine routine) {
  Instance().StartRoutine(std::move(routine));
}

void Executors::StopRoutine(RoutineHandle handle) {
  if (handle.IsRunning() && std::erase(Instance()._savedCoroutines, handle) > 0) handle.Stop();
}

void Executors::StopAll() { StopAllRoutines(); }
