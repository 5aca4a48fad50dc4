/*
 * Keeps all clocks in one per-run state. BeginFrame measures the time since the previous frame and
 * moves both clocks on. NextFixedStep then takes whole steps out of the scaled time still owed;
 * calling it until it answers false also returns Delta to the frame's own length.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/runtime.h"
#include "platform/platform.h"

namespace {

struct Clocks {
  double startedAt = Runtime::Host().clock->Monotonic();
  double now = 0;
  double realNow = 0;
  double frameBegan = 0;  // since start-up, held frames included
  double unstepped = 0;   // scaled time that no fixed step has covered yet
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frameCount = 0;
  int holdCount = 0;
  bool isInFixedStep = false;
};

Clocks& State() { return PerRun<Clocks>(); }

}  // namespace

float Time::Delta() { return State().isInFixedStep ? FIXED_STEP : State().delta; }
float Time::RealDelta() { return State().realDelta; }
double Time::Now() { return State().now; }
double Time::RealNow() { return State().realNow; }
double Time::RealSinceStartup() { return Runtime::Host().clock->Monotonic() - State().startedAt; }
std::int64_t Time::FrameCount() { return State().frameCount; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) { State().scale = std::max(scale, 0.f); }

void Time::Hold() { ++State().holdCount; }
void Time::Release() { --State().holdCount; }

float Time::FixedStepShare() {
  return std::clamp(static_cast<float>(State().unstepped) / FIXED_STEP, 0.f, 1.f);
}

// The new state reads the host clock again, so start-up moves to this moment.
void Time::Reset() { State() = {}; }

void Time::BeginFrame() {
  Clocks& clocks = State();
  // Recorded during a hold too, so the first frame after a release does not catch up on the held
  // time.
  const double previous = std::exchange(clocks.frameBegan, RealSinceStartup());
  const double elapsed = clocks.holdCount > 0 ? 0 : clocks.frameBegan - previous;
  // At scale 1, a frame of 0.5 s adds 1/3 s here but 0.5 s to real time.
  const double scaled = std::min<double>(elapsed * clocks.scale, LONGEST_FRAME);
  clocks.realNow += elapsed;
  clocks.realDelta = static_cast<float>(elapsed);
  clocks.now += scaled;
  clocks.delta = static_cast<float>(scaled);
  clocks.unstepped += scaled;
  ++clocks.frameCount;
}

bool Time::NextFixedStep() {
  Clocks& clocks = State();
  // The tolerance can take the owed time slightly below zero, which FixedStepShare clamps away.
  clocks.isInFixedStep = clocks.scale > 0 && clocks.unstepped + TOLERANCE >= FIXED_STEP;
  if (clocks.isInFixedStep) clocks.unstepped -= FIXED_STEP;
  return clocks.isInFixedStep;
}
