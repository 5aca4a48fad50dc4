/// A run with an empty scene and its own data folder, for testing anything short of the whole
/// game. An exception that the engine logged fails the test, unless the test clears the log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "platform/log.h"
#include "play/driver/driver.h"
#include "support/temp_dir.h"

/// What every test on the driver needs; it has not been started yet.
class DriverTest : public testing::Test {
 protected:
  DriverTest() { game.options.dataDir = dataDir.Path(); }
  void TearDown() override;

  LogCapture log{LogCapture::Quiet};
  TempDir dataDir;
  Driver game;
};

class SceneTest : public DriverTest {
 protected:
  void SetUp() override;
  /// Runs before the scene loads, at the first start and at every restart.
  virtual void SetUpRun(Runtime&) {}

  static Node& Root() { return Scenes::ActiveRoot(); }
  /// The scene's canvas, made on first use.
  static RectTransform& Ui();

  /// A `T` on a new node of the scene, wired by `wire` before its hooks run.
  template <class T>
  static T& Spawn(std::function<void(T&)> wire = [](T&) {}) {
    const TemplateOf<T> recipe = Template::World("Test", [&](Node& node) { wire(node.Add<T>()); });
    return recipe.Instantiate();
  }
};
