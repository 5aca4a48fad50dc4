#include "engine/tweens/change_job.h"

#include <utility>

#include "engine/core/guarded.h"

void ChangeJob::PlayPass(double time) {
  Apply(time < _duration ? static_cast<float>(time / _duration) : 1);
}

void ChangeJob::ShowPass(double time) {
  if (_hasBegun) Apply(time > 0 ? static_cast<float>(time / _duration) : 0);
}

// A change that throws would do so in every frame, so it ends the tween.
void ChangeJob::Apply(float share) {
  try {
    Change(Eased(ease, share), !std::exchange(_hasBegun, true));
  } catch (...) {
    LogCurrentException(Name());
    Kill();
  }
}
