/// An empty scene with the framework's services running and the log gate wide open.
#pragma once

#include "framework/framework_setup.h"
#include "framework/logging/kr_logger.h"
#include "support/scene_test.h"

class FrameworkServicesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    KRLogger::Instance().logFilter = LogType::Log;
  }
  void SetUpRun(Runtime& run) override { SetUpFramework(run); }
};
