/*
 * Checks tweens and sequences by stepping the game frame by frame, at 60 frames to the second of
 * game time. Slide() moves the node evenly, so X() tells how far a tween has come, and Say()
 * appends a letter to said, so one string shows which callbacks ran and in what order. The tests
 * cover timing, control through the handle, the loss of a target or owner, nesting and loops,
 * callbacks that act on their own sequence, and failures.
 */
#include "engine/tweens/tween.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "support/scene_test.h"

namespace {

class TweenTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    node = Root().AddChild("Mover");
  }

  float X() const { return node->Position().x; }
  // Linear, so that a position can be worked out from the time alone.
  Tween Slide(float x, float seconds) {
    return tween::MoveX(node, x, seconds).SetEase(Ease::Linear);
  }
  std::function<void()> Say(char letter) {
    return [this, letter] { said += letter; };
  }
  /// Every frame from now on lasts a third of a second.
  static void UseLongFrames() { Time::SetScale(100); }

  Ref<Node> node;
  std::string said;
};

TEST(EaseTest, EveryEaseButStepRunsFromZeroToOneWithoutAJump) {
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto ease) {
    // Leaves the lambda for this ease alone. Step is exempt because it jumps by design.
    if (ease.value == Ease::Step) return;
    for (int i = 0; i < 1000; ++i) {
      // A thousandth of the way may change the value by 0.02 at most, which permits a steep curve
      // but no jump. A failed assertion ends this ease and the others are still checked.
      ASSERT_NEAR(Eased(ease.value, i / 1000.f), Eased(ease.value, (i + 1) / 1000.f), 0.02f)
          << ease.name << " at " << i;
    }
  });
}

TEST_F(TweenTest, TakesItsStartAfterItsDelayEasesOutAndEndsOnTime) {
  const Tween move = tween::MoveX(node, 10, 1).SetDelay(0.5f).OnComplete(Say('e'));
  game.Frames(20);
  // Moved during the delay of 30 frames, so the tween must start from 2 and not from 0.
  node->SetPosition({2, 7});
  game.Frames(40);
  // Frame 60 is halfway through the move. The default ease has covered three quarters by then: 2 +
  // 0.75 * 8 = 8.
  EXPECT_NEAR(X(), 8, 1e-4);
  game.Frames(29);
  EXPECT_EQ(said, "");
  // The 90th frame, which is 0.5 s of delay and 1 s of movement.
  game.Frames();
  EXPECT_EQ(said, "e");
  // MoveX leaves y as it was set during the delay.
  EXPECT_EQ(node->Position(), Vec2(10, 7));
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(TweenTest, OnlyRealTimeGoesOnWhileTheGameStandsStill) {
  Time::SetScale(0);
  tween::DelayedCall(node, 0.1f, Say('s'));
  tween::DelayedCall(node, 0.1f, Say('r'), TimeKind::Real);
  tween::NewSequence(node).OnComplete(Say('0'));
  tween::NewSequence(node).Append(Slide(1, 0.5f)).UseRealTime();
  game.Wait(1);
  // The empty sequence completes although the game stands still, while the call in game time never
  // comes.
  EXPECT_EQ(said, "0r");
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, PausesRestartsCompletesAndIsKilled) {
  // Sixty units in sixty frames, so X() equals the number of frames played.
  const Tween move = Slide(60, 1).OnComplete(Say('e'));
  game.Frames(10);
  move.Pause();
  game.Frames(10);
  EXPECT_NEAR(X(), 10, 1e-3);
  move.Restart();
  game.Frames(5);
  EXPECT_NEAR(X(), 5, 1e-3);
  move.Complete();
  // A second Complete() must not run the callback again, as the single "e" at the end shows.
  move.Complete();
  EXPECT_EQ(X(), 60);

  // Killing neither moves the node to the end nor runs OnComplete.
  Slide(0, 1).OnComplete(Say('k')).Kill();
  Slide(0, 1).OnComplete(Say('k'));
  tween::KillAll(*node);
  game.Wait(2);
  EXPECT_EQ(X(), 60);
  EXPECT_EQ(said, "e");
}

TEST_F(TweenTest, OutlivesDeactivationButNotItsTargetOrOwner) {
  Node& owner = Root().AddChild("Owner");
  // The one tween that finishes: hiding the node does not stop it. 'b' would need 2 s but its node
  // is destroyed after 1 s, 'c' and 'd' depend on the destroyed owner, and 'e' and 'f' have no
  // target from the outset.
  Slide(1, 0.5f).OnComplete(Say('a'));
  Slide(1, 2).OnComplete(Say('b'));
  Slide(1, 0.5f).SetOwner(owner).OnComplete(Say('c'));
  tween::NewSequence(owner).Append(Slide(1, 0.5f).OnComplete(Say('d')));
  tween::Move(nullptr, {1, 1}, 0).OnComplete(Say('e'));
  tween::Fade(Ref<CanvasGroup>(), 1, 0).OnComplete(Say('f'));
  node->SetActive(false);
  owner.Destroy();
  game.Wait(1);
  node->Destroy();
  game.Wait(2);
  EXPECT_EQ(said, "a");
  EXPECT_EQ(tween::LiveCount(), 0);
}

TEST_F(TweenTest, ASequenceKeepsItsTimingWhenAMembersTargetIsGone) {
  Node& doomed = Root().AddChild("Doomed");
  tween::NewSequence(node).Append(tween::Scale(doomed, 2, 1)).Append(Slide(1, 1));
  doomed.Destroy();
  game.Wait(1.5);
  // The step of the lost node still takes its second, so the slide is halfway through at 1.5 s.
  EXPECT_NEAR(X(), 0.5f, 1e-4);
}

TEST_F(TweenTest, OneLongFrameRunsEveryCallbackInOrder) {
  const auto after = [this](float seconds, char letter) {
    return tween::DelayedCall(node, seconds, Say(letter));
  };
  // One round lasts 0.1 s: a at 0, b at 0.02, c at 0.04, d at 0.06, e at 0.02 + 0.06 = 0.08 and f
  // at 0.1. Join starts with the nested sequence, not after it. Three rounds take 0.3 s and so fit
  // into one long frame.
  tween::NewSequence(node)
      .AppendCallback(Say('a'))
      .Append(tween::NewSequence(node).Append(after(0.02f, 'b')).Append(after(0.06f, 'e')))
      .Join(after(0.06f, 'd'))
      .Insert(0.04f, after(0, 'c'))
      .AppendInterval(0.02f)
      .AppendCallback(Say('f'))
      .SetLoops(3)
      .OnComplete(Say('!'));
  UseLongFrames();
  game.Frames();
  EXPECT_EQ(said, "abcdefabcdefabcdef!");
}

TEST_F(TweenTest, AYoyoComesBackTheWayItWent) {
  const Tween there = tween::NewSequence(node)
                          .Append(Slide(1, 1))
                          .Append(Slide(5, 0.5f).SetLoops(2))
                          .SetLoops(Tween::FOREVER, LoopType::Yoyo);
  // Samples every 0.4 s of a round of 2 s. At 1.2 s the second slide is at 0.2 / 0.5 of its way, 1
  // + 0.4 * 4 = 2.6, and at 1.6 s its second loop gives 1.8. After 5 the same values return in
  // reverse.
  for (const float x : {0.4f, 0.8f, 2.6f, 1.8f, 5.f, 1.8f, 2.6f, 0.8f, 0.4f, 0.f, 0.4f}) {
    game.Frames(24);
    EXPECT_NEAR(X(), x, 1e-3) << "at " << Time::Now();
  }
  there.Complete();
  EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, ACallbackMayStopOrRestartItsOwnSequence) {
  const std::vector<std::pair<void (Tween::*)() const, std::string>> cases{
      {&Tween::Kill, "a"},
      {&Tween::Pause, "a"},
      {&Tween::Restart, "aab!"},
      {&Tween::Complete, "ab!"}};
  UseLongFrames();
  for (const auto& [action, expected] : cases) {
    said.clear();
    const Sequence sequence = tween::NewSequence(node);
    sequence.AppendInterval(0.1f)
        .AppendCallback([&] {
          said += 'a';
          // Acts the first time only, otherwise Restart would go round for ever.
          if (said.size() == 1) (sequence.*action)();
        })
        .AppendCallback(Say('b'))
        .OnComplete(Say('!'));
    game.Frames(3);
    EXPECT_EQ(said, expected);
  }
}

TEST_F(TweenTest, AFailureIsLoggedOnceAndTheRestGoesOn) {
  // Takes whatever arguments it is given, so it serves both as a setter and as a callback.
  const auto fail = [](auto...) { throw std::runtime_error("oops"); };
  tween::Value(node, 0, 1, 1, fail);
  tween::NewSequence(node).AppendCallback(fail).AppendCallback(Say('a'));
  game.Frames(5);
  // One entry from each. The value tween would have failed in all five frames had it not stopped
  // after the first.
  EXPECT_EQ(log.Count("Mover: oops"), 2);
  EXPECT_EQ(said, "a");
  log.Clear();
}

TEST_F(TweenTest, PathsPassTheirPointsAtEvenSpeed) {
  for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
    node->SetPosition({0, 0});
    tween::Path(node, {{0, 0}, {1, 1}, {4, 1}, {8, 0}}, 2, type).SetEase(Ease::Linear);
    float nearest = 1;
    for (int frame = 0; frame < 120; ++frame) {
      const Vec2 before = node->Position();
      game.Frames();
      // The straight path is about 8.54 long and the curve slightly longer, so one speed and a
      // small tolerance serve both over 120 frames.
      EXPECT_NEAR(glm::distance(before, node->Position()), 8.55f / 120, 0.006f);
      nearest = std::min(nearest, glm::distance(node->Position(), {4, 1}));
    }
    // A frame covers about 0.07, so the nearest sample to a point on the path lies within half of
    // that.
    EXPECT_LT(nearest, 0.04f);
    EXPECT_EQ(node->Position(), Vec2(8, 0));
  }
}

TEST_F(TweenTest, AJumpPeaksInEachArcAndAShakeLeavesNoTrace) {
  tween::Jump(node, {4, 0}, 3, 2, 1);
  game.Frames(45);
  // At 0.75 s the second of two arcs is at its top: x is 3 of 4 and the height is the full 3.
  EXPECT_LT(glm::distance(node->Position(), {3, 3}), 1e-4);
  game.Frames(15);

  Random::Seed(5);
  tween::Shake(node, 1, {1, 1});
  game.Frames(6);
  EXPECT_NEAR(glm::distance(node->Position(), {4, 0}), 1, 1e-3);
  game.Wait(1);
  EXPECT_EQ(node->Position(), Vec2(4, 0));
  // The shared generator still gives the first number of seed 5, so the shake drew nothing from
  // it.
  EXPECT_EQ(Random::Bits(), RandomSource(5).Bits());
}

}  // namespace
