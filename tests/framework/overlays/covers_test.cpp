/*
 * Checks three screen covers that hide a scene change: the flash, the transition and the loading
 * doors. Each runs its callbacks in a fixed order around the moment the screen is covered, and the
 * fixture collects their names in steps. Those that take a readiness test stay closed until
 * isReady is set. Whether the cover is up is judged by whether the button below it can be tapped.
 */
#include "engine/core/time.h"
#include "framework/overlays/flash_panel_mediator.h"
#include "framework/overlays/loading_screen.h"
#include "framework/overlays/ui_transition.h"
#include "support/overlay_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CoverTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    Show([](Node& root) { theme::AddButton(root, "Go", place::Sized(theme::BUTTON_SIZE)); });
  }

  bool IsCovered() const { return !game.CanTap("Go"); }
  // The step is copied into the callback, which runs long after this call has returned.
  std::function<void()> Note(std::string step) {
    return [this, step] { steps.push_back(step); };
  }
  LoadingAnimation& Doors() {
    return LoadingScreen::Instance()
        .Open()
        .SetStartShowCallBack(Note("closing"))
        .SetOnHideScreenCallBack(Note("shut"))
        .SetStartHideLoadingCallBack(Note("opening"))
        .SetCompleteLoadingCallBack(Note("done"))
        .SetFuncComplete(whenReady);
  }

  std::vector<std::string> steps;
  bool isReady = false;
  // Reads the flag at each call, so a test can open the cover by setting isReady later.
  std::function<bool()> whenReady = [this] { return isReady; };
};

TEST_F(CoverTest, TheFlashSwitchesUnderCoverAndWipesOnceTheScreenIsReady) {
  FlashPanelMediator::OpenWithPredicate(whenReady, Note("switch"), Note("done"));
  game.Frames();
  EXPECT_THAT(steps, IsEmpty());
  game.Frames();
  EXPECT_THAT(steps, ElementsAre("switch"));
  game.Wait(2);
  isReady = true;
  // The screen is ready, but with the time scale at 0 the flash does not move on, so the cover
  // stays up.
  Time::SetScale(0);
  game.Wait(2);
  EXPECT_TRUE(IsCovered());

  Time::SetScale(1);
  game.Wait(0.45);
  EXPECT_THAT(steps, ElementsAre("switch", "done"));
  EXPECT_FALSE(IsCovered());
}

TEST_F(CoverTest, WithoutTheFlashOnlyTheCallbacksRun) {
  FlashPanelMediator::Instance().isUseFlash = false;
  FlashPanelMediator::OpenWithPredicate([] { return true; }, Note("switch"), Note("done"));
  EXPECT_FALSE(IsCovered());
  game.Frames();
  EXPECT_THAT(steps, ElementsAre("switch", "done"));
}

TEST_F(CoverTest, TheTransitionWipesInAndOutOnRealTime) {
  Time::SetScale(0);
  UITransition& transition = UITransition::Instance();
  const auto progress = [&] {
    return transition.material.GetFloat(Material::PropertyId("_Progress"));
  };
  transition.Transition(Note("load"), whenReady);
  // The time scale is 0 and progress still falls from 1 towards 0, so the wipe follows real time.
  // The load callback has to wait until it reaches 0.
  game.Frames(14);
  EXPECT_NEAR(progress(), 0.75, 0.04);
  EXPECT_THAT(steps, IsEmpty());
  game.Wait(1);
  EXPECT_EQ(progress(), 0);
  EXPECT_THAT(steps, ElementsAre("load"));

  isReady = true;
  game.Wait(0.6);
  EXPECT_EQ(progress(), 1);
  EXPECT_FALSE(IsCovered());
}

TEST_F(CoverTest, TheDoorsStayShutUntilTheLoadIsDone) {
  LoadingAnimation& doors = Doors();
  doors.StartShowLongTime();
  game.Wait(10);
  EXPECT_THAT(steps, ElementsAre("closing", "shut"));
  // The right edge of the left door touches the left edge of the right door, so no gap shows.
  EXPECT_NEAR(doors.leftTrs->WorldRect().max.x, doors.rightTrs->WorldRect().min.x, 0.001);

  isReady = true;
  game.Wait(2);
  EXPECT_THAT(steps, ElementsAre("closing", "shut", "opening", "done"));
  EXPECT_FALSE(IsCovered());
}

TEST_F(CoverTest, TheShortFormWaitsForNothingAndAClosedCoverCallsNobody) {
  // isReady is still false here, so the short form opens without asking for it.
  Doors().StartShowShortTime();
  game.Wait(2.5);
  EXPECT_THAT(steps, ElementsAre("closing", "shut", "opening", "done"));

  steps.clear();
  Doors().StartShowLongTime();
  // Long enough for the doors to block taps, but not to be shut, so closing now must suppress the
  // three callbacks still to come.
  game.Wait(0.2);
  EXPECT_TRUE(IsCovered());
  LoadingScreen::Instance().Close();
  EXPECT_FALSE(IsCovered());
  game.Wait(3);
  EXPECT_THAT(steps, ElementsAre("closing"));
}

}  // namespace
