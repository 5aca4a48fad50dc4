/*
 * Runs small scene behaviours against the simulated clock and checks what they leave on their
 * nodes, across scene loads and on the screen settings.
 */
#include "engine/core/time.h"
#include "engine/drawing/screen.h"
#include "framework/behaviours/auto_rotate_object.h"
#include "framework/behaviours/fps_counter.h"
#include "framework/behaviours/keep_across_scenes_object.h"
#include "support/scene_test.h"

namespace {

using BehavioursTest = SceneTest;

TEST_F(BehavioursTest, SpinnerGoesOnFromItsAngleAtOneSpeedAfterBeingHidden) {
  Node& node = Spawn<AutoRotateObject>([](AutoRotateObject& spinner) {
                 spinner.rotateTrns = spinner.GetNode();
                 spinner.rotateTime = 4;
                 spinner.isIgnoreTimeScale = true;
               }).GetNode();
  Time::SetScale(0);
  game.Wait(1);
  node.SetActive(false);
  game.Wait(1);
  // One second of a four-second turn is -90 degrees, and the hidden second adds nothing.
  EXPECT_NEAR(node.Rotation(), -90, 0.1);
  node.SetActive(true);
  game.Wait(4.5);
  // Another 4.5 seconds add -405, for -495 in total; the remainder makes -495 and -135 count as
  // the same angle.
  EXPECT_NEAR(std::fmod(node.Rotation(), 360), -135, 0.1);
}

TEST_F(BehavioursTest, KeptObjectOutlivesItsScene) {
  const Ref<Component> kept = Spawn<KeepAcrossScenesObject>();
  const Ref<Component> plain = Spawn<Component>();
  Scenes::LoadAsync("TestScene");
  game.Frames();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
}

TEST_F(BehavioursTest, FrameCounterAppliesItsSettingsAndShowsTheSmoothedTime) {
  FPS_Counter& counter = AddFpsCounter(Root());
  counter.isUseFRR = counter.isShowFPS = counter.isRequestDontSleep = true;
  counter.frameRateTarget = 30;
  game.Frames();
  // After one frame the smoothed time has taken in a tenth of 16.7 ms, which reads as 600 fps.
  EXPECT_EQ(game.TextOf("FPS_Counter.label"), "1.7 ms (600 fps)");
  game.Wait(2);
  EXPECT_EQ(game.TextOf("FPS_Counter.label"), "16.7 ms (60 fps)");
  EXPECT_EQ(Screen::Settings().targetFrameRate, 30);
  EXPECT_FALSE(Screen::Settings().mayDim);
}

}  // namespace
