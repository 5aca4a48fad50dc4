/// The run's clocks, in seconds. Scaled time follows the time scale and stands still at 0; real
/// time always goes on. Both advance once a frame, so everything in a frame sees the same moment.
#pragma once

#include <cstdint>

class Time {
 public:
  static constexpr float FIXED_STEP = 0.02f;
  /// A longer frame counts as this long in scaled time, so a stall never fast-forwards a battle.
  static constexpr float LONGEST_FRAME = 1.f / 3;
  /// How early a wait may end, so that rounding never costs it a whole frame.
  static constexpr double TOLERANCE = 1e-5;

  /// The scaled length of this frame; `FIXED_STEP` during a fixed step.
  static float Delta();
  static float RealDelta();
  static double Now();
  static double RealNow();
  /// Real time read from the clock at this instant, for code that runs between frames.
  static double RealSinceStartup();
  static std::int64_t FrameCount();

  static float Scale();
  static void SetScale(float scale);

  /// While a screen that is not the game's covers it, such as an ad, frames last no time: scaled
  /// and real time both stand still, whatever the scale, and only `RealSinceStartup` goes on.
  /// Every `Hold` needs its `Release`.
  static void Hold();
  static void Release();

  /// How far scaled time has gone from the last fixed step toward the next, from 0 to 1.
  static float FixedStepShare();

 private:
  friend class Runtime;

  static void Reset();
  static void BeginFrame();
  /// Enters the next fixed step that is due, or leaves the last one and answers false.
  static bool NextFixedStep();
};
