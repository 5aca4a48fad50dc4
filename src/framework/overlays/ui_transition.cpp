/*
 * Runs a whole transition as one routine: the first wipe takes the progress from 1 to 0, the load
 * starts behind the cover, and the second wipe takes it back to 1. The cover's node is active only
 * from the call until the second wipe ends.
 */
#include "framework/overlays/ui_transition.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

float UITransition::DeltaTime() const {
  return useUnscaledDeltaTime ? Time::RealDelta() : Time::Delta();
}

void UITransition::Transition(std::function<void()> loadCallBack,
                              std::function<bool()> checkLoadComplete) {
  rawIm->SetActive(true);
  StartRoutine(CoverAndLoad(std::move(loadCallBack), std::move(checkLoadComplete)));
}

Routine UITransition::CoverAndLoad(std::function<void()> loadCallBack,
                                   std::function<bool()> checkLoadComplete) {
  co_await Wipe(1, 0);
  // `loadCallBack` may be empty, but `checkLoadComplete` must be callable, as it is asked at least
  // once.
  if (loadCallBack) loadCallBack();
  while (!checkLoadComplete()) co_await NextFrame();
  co_await Wipe(0, 1);
  rawIm->SetActive(false);
}

Routine UITransition::Wipe(float from, float to) {
  const int progress = Material::PropertyId("_Progress");
  float elapsed = 0;
  while (elapsed < transitionDuration) {
    elapsed += DeltaTime();
    const float share = elapsed / transitionDuration;
    // Squaring gives the slow start: halfway through the time the share is 0.25, so a wipe from 1
    // to 0 stands at 0.75. The cap makes the last step land exactly on `to`.
    material.SetFloat(progress, std::lerp(from, to, std::min(share * share, 1.f)));
    co_await NextFrame();
  }
}
