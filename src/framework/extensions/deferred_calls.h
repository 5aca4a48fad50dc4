/// Runs a callback once, a little later. The wait is hosted by `Executors`, so it goes on while the
/// owner is hidden; the callback is skipped when it is empty or its owner has been destroyed. A
/// null owner is for a callback that captures nothing which can die.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace GameExtension {

using Callback = std::function<void()>;
using Predicate = std::function<bool()>;

/// `Executors::StopRoutine` cancels the call by the handle.
RoutineHandle WaitNewFrame(Ref<const Object> owner, Callback callback);
void Wait2NewFrame(Ref<const Object> owner, Callback callback);
/// In the next frame, exactly like `WaitNewFrame`.
void WaitEndOfFrame(Ref<const Object> owner, Callback callback);
/// Counts scaled time.
void TimeOut(Ref<const Object> owner, Callback callback, float seconds);
void WaitUntil(Predicate predicate, Callback callback);
void WaitUntil(Ref<const Object> owner, Predicate predicate, Callback callback);

// The same waits, for a caller that hosts them itself.
Routine IEWaitNewFrame(Callback callback);
Routine IEWait2NewFrame(Callback callback);
Routine IEWaitEndOfFrame(Callback callback);
Routine IETimeOut(Callback callback, float seconds);
Routine IEWaitUntil(Predicate predicate, Callback callback);

}  // namespace GameExtension
