/*
 * Numbers the dispatches and marks each removed listener with the last one that may still call it.
 * Entries are erased only when no Round is alive, so the positions that a running dispatch counts
 * on stay valid.
 */
#include "engine/core/typed_signal.h"

#include <algorithm>

// The end is fixed here, so listeners added during the dispatch wait for a later one.
SignalBase::Round::Round(SignalBase& signal)
    : _signal(signal), _number(++signal._dispatchCount), _end(signal._listeners.size()) {
  ++_signal._depth;
}

SignalBase::Round::~Round() {
  --_signal._depth;
  _signal.Sweep();
}

SignalBase::Listener* SignalBase::Round::Next() {
  while (_next < _end) {
    Listener& listener = *_signal._listeners[_next++];
    if (listener.lastDispatch >= _number && !listener.IsOrphan()) return &listener;
  }
  return nullptr;
}

SignalBase::Listener& SignalBase::Add(std::unique_ptr<Listener> listener) {
  Sweep();
  return *_listeners.emplace_back(std::move(listener));
}

void SignalBase::Remove(const void* owner, MethodId method) {
  const auto found = std::find_if(_listeners.rbegin(), _listeners.rend(), [&](const auto& entry) {
    // Skips entries already removed, so a second removal during a dispatch reaches the next older
    // duplicate.
    return entry->owner == owner && entry->method == method && entry->lastDispatch == REGISTERED;
  });
  if (found == _listeners.rend()) return;
  (*found)->lastDispatch = _dispatchCount;
  Sweep();
}

void SignalBase::RemoveOwner(const void* owner) {
  for (const auto& listener : _listeners) {
    if (listener->owner != owner) continue;
    // Keeps the lower number: a listener removed in dispatch 5 stays closed to a nested dispatch
    // 6.
    listener->lastDispatch = std::min(listener->lastDispatch, _dispatchCount);
  }
  Sweep();
}

void SignalBase::RemoveAllListeners() {
  for (const auto& listener : _listeners) {
    listener->lastDispatch = std::min(listener->lastDispatch, _dispatchCount);
  }
  Sweep();
}

std::size_t SignalBase::ListenerCount() const {
  return std::ranges::count_if(_listeners, [](const auto& listener) {
    return listener->lastDispatch == REGISTERED && !listener->IsOrphan();
  });
}

void SignalBase::Sweep() {
  if (_depth > 0) return;
  std::erase_if(_listeners, [](const auto& listener) {
    return listener->lastDispatch != REGISTERED || listener->IsOrphan();
  });
}
