/*
 * Runs routines on a singleton, for callers that should not own them. The static calls forward to
 * the instance, which remembers the handles it gives out. Only a remembered handle can be stopped
 * on its own.
 */
#include "framework/scheduling/executors.h"

#include <utility>

RoutineHandle Executors::RunCoroutineWithReturn(Routine routine) {
  return Instance().RunCoroutineWithReturnHere(std::move(routine));
}

void Executors::RunCoroutineWithoutReturn(Routine routine) {
  Instance().RunCoroutineWithoutReturnHere(std::move(routine));
}

void Executors::StopRoutine(RoutineHandle handle) {
  // Asking for the singleton could make one, only to find that nothing runs on it.
  if (handle.IsRunning()) Instance().StopRoutineHere(handle);
}

RoutineHandle Executors::RunCoroutineWithReturnHere(Routine routine) {
  const RoutineHandle handle = StartRoutine(std::move(routine));
  // Ended routines are dropped at each new start, so the list holds little more than what is
  // running.
  std::erase_if(_savedCoroutines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  _savedCoroutines.push_back(handle);
  return handle;
}

// No handle is kept or returned, so such a routine cannot be stopped singly.
void Executors::RunCoroutineWithoutReturnHere(Routine routine) { StartRoutine(std::move(routine)); }

void Executors::StopRoutineHere(RoutineHandle handle) {
  // A handle that was not given out here, or was already stopped here, is ignored.
  if (std::erase(_savedCoroutines, handle) > 0) handle.Stop();
}

// The saved handles stay listed; the next start that saves one drops those that have ended.
void Executors::StopAll() { StopAllRoutines(); }
