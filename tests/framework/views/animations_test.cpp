/*
 * Plays each view animation forwards, backwards and cut short, and samples alpha, position or
 * scale at chosen moments. Make shows a view with one animation on it and has both completion
 * callbacks append to ends. Comparing ends afterwards tells which runs finished and in what order,
 * since a run that was cut short must leave no entry.
 */
#include "framework/views/animations/clip_animation.h"
#include "framework/views/animations/tween_animations.h"
#include "support/overlay_test.h"

using testing::ElementsAre;

namespace {

class ViewAnimationTest : public OverlayTest {
 protected:
  template <class T>
  T& Make() {
    view = Show([](RectTransform&) {});
    group = view->Add<CanvasGroup>();
    T& animation = view->Add<T>();
    // The requires checks let one helper serve animations with different fields: a member is
    // assigned only if T declares it, and otherwise the statement is discarded at compile time.
    if constexpr (requires { animation.content; }) animation.content = view;
    if constexpr (requires { animation.canvasGroup; }) animation.canvasGroup = group;
    animation.SetStartCompleteCallback([this] { ends.push_back("opened"); });
    animation.SetReverseCompleteCallBack([this] { ends.push_back("closed"); });
    return animation;
  }

  Ref<RectTransform> view;
  Ref<CanvasGroup> group;
  std::vector<std::string> ends;
};

TEST_F(ViewAnimationTest, ClosingCutsAnOpeningShortAndEachCallbackRunsOnce) {
  auto& fade = Make<UIFadeAnimation>();
  fade.OnStart();
  game.Wait(0.1);
  fade.OnReverse();
  // Reversing 0.1 s into the opening jumps to full alpha at once, so the close runs from 1 and not
  // from the half-faded value.
  EXPECT_EQ(group->Alpha(), 1);
  game.Wait(0.3);
  EXPECT_EQ(group->Alpha(), 0);
  fade.OnReverse();
  game.Wait(0.3);
  EXPECT_THAT(ends, ElementsAre("closed"));

  // Stopping straight after the start leaves alpha at 0 and drops the callback; only the
  // uninterrupted start further down adds "opened".
  fade.OnStart().OnStop();
  game.Wait(0.3);
  EXPECT_EQ(group->Alpha(), 0);
  fade.OnStart();
  game.Wait(0.3);
  EXPECT_THAT(ends, ElementsAre("closed", "opened"));
}

TEST_F(ViewAnimationTest, ASlideOvershootsAndSettles) {
  auto& slide = Make<UIMoveAnimation>();
  slide.OnStart();
  EXPECT_EQ(view->AnchoredPosition(), Vec2(0, 300));
  game.Wait(0.2);
  // The slide starts at 300, is 10 units past its target after 0.2 s, and uses the last 0.05 s to
  // return to 0.
  EXPECT_NEAR(view->AnchoredPosition().y, -10, 0.1);
  game.Wait(0.05);
  EXPECT_EQ(view->AnchoredPosition(), Vec2(0, 0));

  slide.moveType = MoveType::MoveX;
  slide.OnReverse();
  game.Wait(0.25);
  EXPECT_EQ(view->AnchoredPosition(), Vec2(300, 0));
  EXPECT_THAT(ends, ElementsAre("opened", "closed"));
}

TEST_F(ViewAnimationTest, APopSwellsPastItsSizeInBothDirections) {
  auto& pop = Make<UIScaleAnimation>();
  const auto scaleAfter = [&](double seconds) {
    game.Wait(seconds);
    return view->LocalScale().x;
  };
  pop.OnStart();
  EXPECT_NEAR(scaleAfter(0.2), 1.05, 0.001);
  EXPECT_NEAR(scaleAfter(0.1), 1, 0.001);
  pop.OnReverse();
  EXPECT_NEAR(scaleAfter(0.1), 1.05, 0.001);
  EXPECT_NEAR(scaleAfter(0.2), 0.8, 0.001);
  EXPECT_THAT(ends, ElementsAre("opened", "closed"));
}

TEST_F(ViewAnimationTest, AClipCompletesThroughItsEndEvent) {
  auto& clips = Make<UIWithClipAnimation>();
  // Completion is reported by this event at 0.2 s and not by the animation itself, so a clip that
  // is stopped earlier never reaches it.
  const ClipEvent end{0.2f, [&] { clips.animCallBack->OnCompleteAnimation(); }};
  clips.anim->clips = {{"in", 0.2f, {}, {end}}, {"out", 0.2f, {}, {end}}};
  clips.openAnim = "in";
  clips.reverseAnim = "out";
  EXPECT_THAT(clips.GetListAnimation(), ElementsAre("in", "out"));

  clips.OnStart().OnStop();
  game.Wait(0.3);
  clips.OnReverse();
  game.Wait(0.3);
  clips.OnStart();
  game.Wait(0.3);
  EXPECT_THAT(ends, ElementsAre("closed", "opened"));
}

}  // namespace
