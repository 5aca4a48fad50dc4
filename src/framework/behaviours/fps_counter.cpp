/*
 * Applies the screen settings once at the start, then shows a smoothed frame time.
 */
#include "framework/behaviours/fps_counter.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/drawing/screen.h"
#include "engine/ui/text.h"

namespace {
constexpr float SMOOTHING = 0.1f;  // the newest frame's share
}  // namespace

void FPS_Counter::Start() {
  if (isUseFRR) Screen::Settings().targetFrameRate = frameRateTarget;
  if (isRequestDontSleep) Screen::Settings().mayDim = false;
}

void FPS_Counter::Update() {
  // Climbs from zero: with steady frames of 20 ms it reads 2 ms, then 3.8 ms.
  if (isShowFPS) deltaTime += (Time::RealDelta() - deltaTime) * SMOOTHING;
  if (!label) return;
  label->GetNode().SetActive(isShowFPS);
  // Guards the division while no time has been measured.
  if (isShowFPS && deltaTime > 0) {
    label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
  }
}
