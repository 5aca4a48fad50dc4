/*
 * Checks timers, hosted routines, deferred calls and the main-thread queue by moving simulated
 * time or single frames forward. Callbacks append a mark to one shared string, so a single
 * comparison shows which of them ran and in what order. A mark that is absent proves that a
 * stopped or orphaned call stayed silent.
 */
#include <thread>

#include "engine/core/time.h"
#include "framework/extensions/deferred_calls.h"
#include "framework/framework_services_test.h"
#include "framework/scheduling/execute_on_main_thread.h"
#include "framework/scheduling/executors.h"
#include "framework/scheduling/kr_timer.h"

namespace {

using testing::ElementsAre;

class SchedulingTest : public FrameworkServicesTest {
 protected:
  std::function<void()> Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  std::string notes;
};

TEST_F(SchedulingTest, TimerOfOneSecondTakesSixSteps) {
  std::vector<float> reported;
  KRTimer timer(1);
  timer.AddCallbackForEveryStep([&](float left) { reported.push_back(left); })
      .AddCompleteEvent(Note('!'))
      .StartTimer();
  // Steps are 0.2 s apart. After 1.1 s five have run and about 0 is left, which does not yet
  // complete the timer; the sixth, at 1.2 s, reports -0.2 and does.
  game.Wait(1.1);
  EXPECT_TRUE(timer.Running());
  EXPECT_EQ(notes, "");
  game.Wait(0.15);
  EXPECT_FALSE(timer.Running());
  EXPECT_EQ(notes, "!");
  EXPECT_THAT(reported,
              testing::Pointwise(testing::FloatNear(1e-6f), {0.8f, 0.6f, 0.4f, 0.2f, 0.f, -0.2f}));
}

TEST_F(SchedulingTest, RunningTimerStartsOverAndStoppedOneGoesOn) {
  KRTimer timer(10);
  timer.AddCompleteEvent(Note('!')).StartTimer();
  game.Wait(2);
  // Starting a running timer puts it back to 10. One second leaves 9, the stop holds it there, and
  // the next start goes on from 9 to 8. Scale 0 then freezes it.
  timer.StartTimer();
  game.Wait(1);
  timer.StopTimer();
  game.Wait(20);
  timer.StartTimer();
  game.Wait(1);
  Time::SetScale(0);
  game.Wait(20);
  EXPECT_NEAR(timer.timeLeft, 8, 0.01);
  EXPECT_EQ(notes, "");
}

TEST_F(SchedulingTest, TimeInTheBackgroundIsDeductedFromRunningTimers) {
  KRTimer counting(600);
  KRTimer ignoring(600, true);
  KRTimer stopped(600);
  // The second start must not make the background time count twice: 600 - 100 = 500.
  counting.StartTimer().StartTimer();
  ignoring.StartTimer();
  stopped.StartTimer().StopTimer();
  game.Pause();
  game.Wait(100);
  game.Resume();
  EXPECT_NEAR(counting.timeLeft, 500, 0.01);
  EXPECT_EQ(ignoring.timeLeft, 600);
  EXPECT_EQ(stopped.timeLeft, 600);
}

TEST_F(SchedulingTest, CallbacksMayStopRestartOrDestroyTheirTimer) {
  KRTimer stopping(0.1f);
  // The first step already takes 0.1 below zero, so the timer would complete right after this
  // callback if the stop were not respected.
  stopping.AddCallbackForEveryStep([&](float) { stopping.StopTimer(); });
  stopping.AddCompleteEvent(Note('!')).StartTimer();

  auto vanishing = std::make_unique<KRTimer>(5);
  // The callback destroys the timer that is calling it, so the timer must not touch its own
  // members afterwards.
  vanishing->AddCallbackForEveryStep([&](float) { vanishing.reset(); }).StartTimer();

  KRTimer restarting(0);
  // Completion restarts the timer from the new countTime: 100, less 1 s of running and 10 s in the
  // background, gives 89.
  restarting.countTime = 100;
  restarting.AddCompleteEvent([&] { restarting.StartTimer(); }).StartTimer();

  game.Wait(1);
  game.Pause();
  game.Wait(10);
  game.Resume();
  EXPECT_EQ(notes, "");
  EXPECT_EQ(vanishing, nullptr);
  EXPECT_NEAR(restarting.timeLeft, 89, 0.01);
}

TEST_F(SchedulingTest, HostStopsOnlyItsOwnRoutinesAndOutlivesTheScene) {
  using GameExtension::IETimeOut;
  const RoutineHandle foreign = Spawn<Component>().StartRoutine(IETimeOut(Note('f'), 0));
  // The host does not own this routine, so the call leaves it running and 'f' is still noted.
  Executors::StopRoutine(foreign);
  Executors::StopRoutine(Executors::RunCoroutineWithReturn(IETimeOut(Note('x'), 0)));
  Executors::RunCoroutineWithoutReturn(IETimeOut(Note('k'), 1));
  Scenes::LoadAsync("TestScene");
  game.Wait(1.1);
  EXPECT_EQ(notes, "fk");
}

TEST_F(SchedulingTest, DeferredCallsComeInTheirFramesAlsoForAHiddenOwner) {
  Node& owner = Root().AddChild("Owner");
  GameExtension::WaitNewFrame(owner, Note('1'));
  GameExtension::WaitEndOfFrame(owner, Note('e'));
  GameExtension::Wait2NewFrame(nullptr, Note('2'));
  // Frame 2 ends with the five characters "|1e|2"; the bar added before frame 3 makes six, so the
  // condition first holds there.
  GameExtension::WaitUntil([this] { return notes.size() > 5; }, Note('u'));
  GameExtension::TimeOut(owner, Note('t'), 4 * Driver::FRAME);
  GameExtension::WaitNewFrame(owner, nullptr);
  Executors::StopRoutine(GameExtension::WaitNewFrame(owner, Note('x')));
  owner.SetActive(false);
  for (int frame = 0; frame < 4; ++frame) {
    notes += '|';
    game.Frames();
  }
  EXPECT_EQ(notes, "|1e|2|u|t");
}

TEST_F(SchedulingTest, DeferredCallsOfADestroyedOwnerAreSkipped) {
  const Ref<Node> owner = Root().AddChild("Owner");
  GameExtension::TimeOut(owner, Note('t'), 0.1f);
  GameExtension::WaitUntil(
      owner, [owner] { return !owner->IsActive(); }, Note('u'));
  owner->Destroy();
  game.Wait(1);
  EXPECT_EQ(notes, "");
}

TEST_F(SchedulingTest, WorkQueuedByAnotherThreadRunsInTheNextFrameDespiteAFailure) {
  std::vector<std::thread::id> ranOn;
  const auto noteThread = [&] { ranOn.push_back(std::this_thread::get_id()); };
  std::thread([&] {
    auto& queue = ExecuteOnMainThread::RunOnMainThread();
    queue.Enqueue(nullptr);
    queue.Enqueue([] { throw std::runtime_error("broken"); });
    // This task queues another while the queue is being worked off, and the single frame below
    // must run that one too. The empty task and the throwing one ahead of it must not hold it up.
    queue.Enqueue([&] { ExecuteOnMainThread::RunOnMainThread().Enqueue(noteThread); });
  }).join();
  game.Frames();
  EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id()));
  EXPECT_EQ(log.Count("broken"), 1);
  log.Clear();
}

}  // namespace
