/*
 * Checks how routines wait, end and fail. A host component starts them, the game is driven frame
 * by frame, and each routine notes what it reached together with the frame number. Comparing the
 * notes therefore checks both the order and the exact frame. Frames are a sixtieth of a second and
 * fixed steps a fiftieth.
 */
#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "support/scene_test.h"

using testing::ElementsAre;

namespace {

class RoutineTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    host = Spawn<Component>();
  }

  void Note(const std::string& what) {
    notes.push_back(fmt::format("{}@{}", what, Time::FrameCount()));
  }

  Routine NoteAfter(float seconds) {
    co_await WaitSeconds(seconds);
    Note("waited");
  }

  Routine EveryKindOfWait(bool* isReady) {
    Note("begun");
    co_await NextFrame();
    Note("frame");
    co_await EndOfFrame();
    Note("end");
    // A routine can be awaited directly or, as in the next line, through the handle of one started
    // on a host. Both hold up the caller until the inner one is done.
    co_await NoteAfter(0.2f);
    co_await host->StartRoutine(NoteAfter(0.1f));
    co_await WaitUntil([isReady] { return *isReady; });
    Note("ready");
    const auto load = Assets::LoadAsync<int>([] { return 7; });
    co_await load;
    Note(std::to_string(load.Result()));
  }

  Routine NoteAfterReal(float seconds) {
    co_await WaitRealSeconds(seconds);
    Note("real");
  }

  Routine CountSteps(int* steps) {
    while (true) {
      co_await WaitFixedStep();
      EXPECT_EQ(Time::Delta(), Time::FIXED_STEP);
      ++*steps;
    }
  }

  // Once end has been called, nothing more may be noted: neither "waited" from the inner routine
  // nor "went on".
  Routine EndFromInside(std::function<void()> end) {
    co_await NextFrame();
    end();
    co_await NoteAfter(0);
    Note("went on");
  }

  // Throws after a wait, so the exception has to travel through a routine that was suspended and
  // resumed.
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("slipped");
  }

  Routine CatchThenFail() {
    try {
      co_await Fail();
    } catch (const std::exception& error) {
      Note(error.what());
    }
    co_await Fail();
    Note("went on");
  }

  Ref<Component> host;
  std::vector<std::string> notes;
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
  bool isReady = false;
  host->StartRoutine(EveryKindOfWait(&isReady));
  game.Frames(30);
  isReady = true;
  game.Frames(5);
  // The wait of 0.2 seconds takes 12 frames, from 1 to 13, and that of 0.1 takes 6, up to 19. The
  // flag is set after frame 30 and seen in 31, and the load ends a frame later.
  EXPECT_THAT(notes, ElementsAre("begun@0", "frame@1", "end@1", "waited@13", "waited@19",
                                 "ready@31", "7@32"));
}

TEST_F(RoutineTest, AtTimeScaleZeroOnlyRealTimeGoesOn) {
  int steps = 0;
  host->StartRoutine(CountSteps(&steps));
  game.Wait(2);
  EXPECT_EQ(steps, 100);

  Time::SetScale(0);
  host->StartRoutine(NoteAfter(0.5f));
  host->StartRoutine(NoteAfterReal(0.5f));
  game.Wait(1);
  EXPECT_EQ(steps, 100);
  // Two seconds make 120 frames, and half a real second adds 30. The scaled wait never ends, as
  // its clock stands still.
  EXPECT_THAT(notes, ElementsAre("real@150"));
}

TEST_F(RoutineTest, ALongStallCountsAsAThirdOfASecond) {
  int steps = 0;
  host->StartRoutine(CountSteps(&steps));
  game.Pause();
  game.Wait(60);
  game.Resume();
  game.Frames();
  // A third of a second holds 16 whole steps of 0.02. The real clock still counts the full minute.
  EXPECT_EQ(steps, 16);
  EXPECT_NEAR(Time::RealNow(), 60, 0.1);
}

TEST_F(RoutineTest, ARoutineCanEndItselfInEveryWay) {
  RoutineHandle routine;
  const std::function<void()> ends[] = {
      [&] { routine.Stop(); },
      [&] { host->StopAllRoutines(); },
      [&] {
        // The host is active again at once, but its routine must not come back to life. Destroying
        // the host has to be the last case, since the others still need it.
        host->GetNode().SetActive(false);
        host->GetNode().SetActive(true);
      },
      [&] { host->GetNode().Destroy(); },
  };
  for (const auto& end : ends) {
    // The routine waits a frame before it calls end, so the handle is already assigned when the
    // first case stops it.
    routine = host->StartRoutine(EndFromInside(end));
    EXPECT_TRUE(routine.IsRunning());
    game.Frames(5);
    EXPECT_FALSE(routine.IsRunning());
  }
  EXPECT_TRUE(notes.empty());
}

TEST_F(RoutineTest, AFailurePassesToTheCallerAndThenToTheLog) {
  host->StartRoutine(CatchThenFail());
  game.Frames(5);
  EXPECT_THAT(notes, ElementsAre("slipped@1"));
  // The failure that was caught leaves no entry; the log holds the second one alone.
  EXPECT_EQ(log.Count("Test: slipped"), 1);
  log.Clear();
}

TEST_F(RoutineTest, AnInactiveHostStartsNothing) {
  host->GetNode().SetActive(false);
  // The caller still gets a handle, one that is not running, and the refusal is logged as an
  // error.
  EXPECT_FALSE(host->StartRoutine(NoteAfter(0)).IsRunning());
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

}  // namespace
