/*
 * Ties a callback to its owner, when one is given, and hands the shared executor a routine that
 * waits and then calls back. The owner is checked when the wait ends. The routines take their
 * arguments by value, because these must live on across each suspension.
 */
#include "framework/extensions/deferred_calls.h"

#include <utility>

#include "framework/scheduling/executors.h"

namespace GameExtension {
namespace {

Callback WhileAlive(Ref<const Object> owner, Callback callback) {
  // A null owner would fail the later check, so its callback goes unwrapped. An empty callback
  // stays empty too, because a wrapper would hide that from the routine's own test and then throw
  // when called.
  if (!owner || !callback) return callback;
  return [owner, callback = std::move(callback)] {
    if (owner) callback();
  };
}

}  // namespace

RoutineHandle WaitNewFrame(Ref<const Object> owner, Callback callback) {
  return Executors::RunCoroutineWithReturn(IEWaitNewFrame(WhileAlive(owner, std::move(callback))));
}

void Wait2NewFrame(Ref<const Object> owner, Callback callback) {
  Executors::RunCoroutineWithoutReturn(IEWait2NewFrame(WhileAlive(owner, std::move(callback))));
}

void WaitEndOfFrame(Ref<const Object> owner, Callback callback) {
  WaitNewFrame(owner, std::move(callback));
}

void TimeOut(Ref<const Object> owner, Callback callback, float seconds) {
  Executors::RunCoroutineWithoutReturn(IETimeOut(WhileAlive(owner, std::move(callback)), seconds));
}

void WaitUntil(Predicate predicate, Callback callback) {
  Executors::RunCoroutineWithoutReturn(IEWaitUntil(std::move(predicate), std::move(callback)));
}

void WaitUntil(Ref<const Object> owner, Predicate predicate, Callback callback) {
  // A dead owner ends the wait without a call to the predicate, which may use it; the wrapped
  // callback then does nothing.
  if (owner) predicate = [owner, holds = std::move(predicate)] { return !owner || holds(); };
  WaitUntil(std::move(predicate), WhileAlive(owner, std::move(callback)));
}

Routine IEWaitNewFrame(Callback callback) {
  co_await NextFrame();
  if (callback) callback();
}

Routine IEWait2NewFrame(Callback callback) {
  co_await NextFrame();
  co_await NextFrame();
  if (callback) callback();
}

Routine IEWaitEndOfFrame(Callback callback) { return IEWaitNewFrame(std::move(callback)); }

Routine IETimeOut(Callback callback, float seconds) {
  co_await WaitSeconds(seconds);
  if (callback) callback();
}

// The predicate is tested before the first suspension, so one that already holds costs no frame.
Routine IEWaitUntil(Predicate predicate, Callback callback) {
  while (!predicate()) co_await NextFrame();
  if (callback) callback();
}

}  // namespace GameExtension
