/*
 * Checks how the SDK's start-up treats init steps that fail or cannot be made, and in what order
 * stop and continue notices arrive. Steps, services and subscribers are registered in beforeStart,
 * which must be set before Launch because the game's set-up calls it. Callbacks note themselves in
 * a per-run trace, whose whole content is compared, so a doubled notice fails a test as surely as
 * a missing one.
 */
#include "quorix/actions/chain_actions.h"
#include "quorix/runtime/q_generics.h"
#include "quorix/runtime/q_mono_singleton.h"
#include "quorix/runtime/quorix_main.h"
#include "quorix/sdk_test.h"

using namespace quorix;
using testing::ElementsAre;

namespace {

using StartUpTest = SdkTest;
using Trace = std::vector<std::string>;

void Note(std::string what) { PerRun<Trace>().push_back(std::move(what)); }

struct FailingStep : IQInit {
  static Routine Inner() {
    co_await NextFrame();
    throw std::runtime_error("step broke");
  }
  Routine Init() override { co_await Inner(); }
};

struct StepThatNeedsAnArgument : FailingStep {
  // Declaring this constructor removes the default one, so the step cannot be made without an
  // argument. If it ran all the same, the inherited Init would throw.
  explicit StepThatNeedsAnArgument(int) {}
};

struct Witness : Component, IPioneerService, ITerminalService {
  void OnPreContinue() override { Note("pioneer"); }
  void OnPostStop() override { Note("terminal"); }
};

struct Lonely : QMonoSingleton<Lonely> {};

}  // namespace

TEST_F(StartUpTest, TheRunnerSucceedsOnceAndSkipsAStepThatCannotBeMade) {
  beforeStart = [] {
    QGenerics::Register<IQInit, StepThatNeedsAnArgument>();
    QuorixMain::OnInitComplete().Subscribe([] { Note("complete"); });
  };
  Launch();
  // The start-up is already over here, and this second call must not announce completion again.
  QuorixMain::Init();
  Play(1);
  EXPECT_TRUE(QuorixMain::InitComplete());
  EXPECT_THAT(PerRun<Trace>(), ElementsAre("complete"));
  EXPECT_EQ(log.Count("Failed to created instance of type: StepThatNeedsAnArgument"), 1);
}

TEST_F(StartUpTest, AFailedStepEndsTheRunnerAndWhatWaitsForItNeverRuns) {
  const auto waiting = std::make_shared<WaitInit>([] {});
  beforeStart = [&] {
    QGenerics::Register<IQInit, FailingStep>();
    QuorixMain::OnInitComplete().Subscribe([] { ADD_FAILURE(); });
    waiting->Schedule();
  };
  Launch();
  Play(1);
  EXPECT_EQ(QuorixMain::InitState(), ExecState::Failed);
  EXPECT_FALSE(waiting->Done());
  EXPECT_EQ(log.Count("step broke"), 1);
}

TEST_F(StartUpTest, FocusAndPauseTogetherAreOneStopAndOneContinueAlsoInALaterScene) {
  beforeStart = [] {
    QGenerics::Register<IPioneerService, Witness>();
    QGenerics::Register<ITerminalService, Witness>();
    QGameObj::OnGameStop().Subscribe([] { Note("stop"); });
    QGameObj::OnGameContinue().Subscribe([] { Note("continue"); });
  };
  Launch();
  Scenes::LoadAsync("TestScene");
  Play(0.2);
  game.Pause();
  game.Resume();
  // Subscribers hear of a stop before the terminal service does, and of a continue after the
  // pioneer service.
  EXPECT_THAT(PerRun<Trace>(), ElementsAre("stop", "terminal", "pioneer", "continue"));
}

TEST_F(StartUpTest, ASecondMonoSingletonRemovesItself) {
  Launch();
  const Ref first = Lonely::Instance();
  const Ref second = Scenes::ActiveRoot().AddChild("Other").Add<Lonely>();
  game.Frames();
  // The Ref turns false once its component is gone, while Instance must go on giving the first
  // one.
  EXPECT_FALSE(second);
  EXPECT_EQ(&Lonely::Instance(), first.Get());
}
