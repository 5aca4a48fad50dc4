/*
 * Holding time for 5 s stops the game's clock and the real clock at 1, while the time since
 * startup runs on to 6.
 */
#include "engine/core/time.h"
#include "support/scene_test.h"

using TimeHoldTest = SceneTest;

TEST_F(TimeHoldTest, HeldTimeIsLostToTheGameAndLeavesTheScaleAlone) {
  game.Wait(1);
  Time::Hold();
  Time::SetScale(0.5f);
  game.Wait(5);
  EXPECT_NEAR(Time::Now(), 1, 1e-4);
  EXPECT_NEAR(Time::RealNow(), 1, 1e-4);
  EXPECT_NEAR(Time::RealSinceStartup(), 6, 1e-4);

  Time::Release();
  game.Wait(1);
  // The scale set during the hold applies after it: 1 + 1 × 0.5.
  EXPECT_NEAR(Time::Now(), 1.5, 1e-4);
  EXPECT_NEAR(Time::RealNow(), 2, 1e-4);
}
