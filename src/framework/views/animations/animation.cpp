#include "framework/views/animations/animation.h"

#include <utility>

namespace {

/// Cleared first, so that the callback may set the next one.
void RunOnce(IAnimation::Callback& slot) {
  if (const auto callback = std::exchange(slot, nullptr)) callback();
}

}  // namespace

IAnimation& IAnimation::SetStartCompleteCallback(Callback callback) {
  _onStartComplete = std::move(callback);
  return *this;
}

IAnimation& IAnimation::SetReverseCompleteCallBack(Callback callback) {
  _onReverseComplete = std::move(callback);
  return *this;
}

void IAnimation::CompleteStart() { RunOnce(_onStartComplete); }

void IAnimation::CompleteReverse() { RunOnce(_onReverseComplete); }
