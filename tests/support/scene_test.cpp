/*
 * Runs the driver on an empty scene and fails the test for exceptions left in the log.
 */
#include "support/scene_test.h"

void DriverTest::TearDown() {
  // Quitting comes first, so exceptions logged while shutting down count too.
  game.Quit();
  for (const LogLine& line : log.Lines()) {
    EXPECT_NE(line.type, LogType::Exception) << line.text;
  }
}

void SceneTest::SetUp() {
  game.options.firstScene = "TestScene";
  game.options.setUp = [this](Runtime& run) {
    Scenes::Register("TestScene", [](Node&) {});
    SetUpRun(run);
  };
  game.Start();
}
