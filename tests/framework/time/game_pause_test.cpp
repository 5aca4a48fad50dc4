/*
 * Checks that several holders can stop the game's time scale together and that it returns to 1
 * only after the last of them lets go.
 */
#include "framework/time/game_pause.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/runtime.h"
#include "platform/files.h"
#include "platform/json/json_text.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

TEST(GamePauseTest, TheGameStandsStillUntilTheLastHoldIsGivenBackInAnyOrder) {
  const TempDir dataDir;
  const Runtime run({FindAssetsDir(), dataDir.Path(), Settings::Load(FindAssetsDir(), Json()),
                     std::make_unique<SimulatedClock>(0)},
                    1, {540, 960});
  GamePause form;
  GamePause popup;
  for (const bool formFirst : {true, false}) {
    (formFirst ? form : popup).Take();
    (formFirst ? popup : form).Take();
    // The repeated Take and the extra Release of one holder must not use up the other's hold, so
    // the scale stays 0 until popup releases.
    form.Take();
    form.Release();
    EXPECT_EQ(Time::Scale(), 0) << formFirst;
    form.Release();
    EXPECT_EQ(Time::Scale(), 0) << "a second release gives back nothing";
    popup.Release();
    EXPECT_EQ(Time::Scale(), 1) << formFirst;
  }
}

}  // namespace
