/*
 * Drives full screens through opening, the covering flash and the way back, then checks tabs, the
 * safe area and canvas scaling. Sample screens are registered in SetUpRun, and Open shows one and
 * hands it over after a short wait. The navigation tests depend on the order of openings, because
 * going back follows the history these leave behind. The layout tests resize the screen first and
 * then compare anchors or the canvas match.
 */
#include "engine/drawing/screen.h"

#include "engine/ui/canvas.h"
#include "framework/views/animations/tween_animations.h"
#include "framework/views/base_view.h"
#include "framework/views/sample_screens.h"
#include "framework/views/screen_fitting.h"
#include "framework/views/ui_reference_screen.h"
#include "support/overlay_test.h"

using testing::ElementsAre;

namespace {

class ScreenTest : public OverlayTest {
 protected:
  void SetUpRun(Runtime&) override { AddSampleScreens(UIViewBase::GetScreenData()); }

  template <class T>
  T& Open() {
    T::OpenViewAsync(nullptr, true, false);
    game.Wait(0.1);
    return *T::GetView();
  }
};

TEST_F(ScreenTest, ScreensFollowOneAnotherBehindTheFlashAndLeadBack) {
  Open<UITestScreen>();
  game.Tap("UITestScreen.nextBtn");
  game.Wait(0.2);
  EXPECT_TRUE(UITest2Screen::IsLoaded());
  // The next screen is loaded after 0.2 s but takes no taps until the flash has gone, hence the
  // further half second.
  EXPECT_FALSE(game.CanTap("UITest2Screen.nextBtn")) << "the flash still covers it";
  game.Wait(0.5);
  game.Tap("UITest2Screen.nextBtn");
  game.Wait(0.7);
  EXPECT_THAT(Shown<UIViewBase>(), ElementsAre(UITest3Screen::GetView()));

  UIViewBase::ShowLast(true);
  EXPECT_TRUE(UITest2Screen::IsLoaded());
  // The previous screen counts as loaded at once, while the current one is still shown until the
  // flash hides the swap.
  EXPECT_THAT(Shown<UIViewBase>(), ElementsAre(UITest3Screen::GetView()));
  game.Wait(0.7);
  EXPECT_THAT(Shown<UIViewBase>(), ElementsAre(UITest2Screen::GetView()));

  // The first pass goes back from the second screen to the first; the second pass finds nothing
  // earlier and must stay there.
  for (int i = 0; i < 2; ++i) {
    UIViewBase::OpenPrevious();
    game.Wait(0.1);
    EXPECT_THAT(Shown<UIViewBase>(), ElementsAre(UITestScreen::GetView()));
  }
}

TEST_F(ScreenTest, OpeningTheCurrentScreenOnlyHandsItOver) {
  Open<UITestScreen>();
  UITest2Screen& current = Open<UITest2Screen>();
  UITest2Screen* handed = nullptr;
  UITest2Screen::OpenViewAsync([&](UITest2Screen& screen) { handed = &screen; }, true, false);
  EXPECT_EQ(handed, &current);

  // Had the repeated opening been added to the history, going back would lead to UITest2Screen
  // again.
  UIViewBase::OpenPrevious();
  EXPECT_TRUE(UITestScreen::IsLoaded());
}

TEST_F(ScreenTest, TwoRequestsByTypeMakeOneScreen) {
  UIViewBase::OpenScreenByTypeAsync(typeid(UITestScreen));
  UIViewBase::OpenScreenByTypeAsync(typeid(UITestScreen));
  game.Wait(0.1);
  EXPECT_EQ(Root().GetAllInChildren<UITestScreen>().size(), 1u);
}

TEST_F(ScreenTest, AScreenWithoutARowLeavesNoCoverUp) {
  class Unlisted : public UIView<Unlisted> {};
  Open<UITestScreen>();
  Unlisted::OpenViewAsync();
  game.Wait(1);
  // The failed opening must take its cover away again, or the screen below could no longer be
  // tapped.
  EXPECT_TRUE(game.CanTap("UITestScreen.nextBtn"));
}

class Tab : public BaseView {
 public:
  void ShowViews() override { Open(); }
};

class TabPart : public UIReferenceScreen<TabPart, Tab> {};

TEST_F(ScreenTest, ATabPopsInOnceAndHidesAtOnce) {
  Ref<RectTransform> content;
  Tab& tab = *Show([&](RectTransform& root) {
                content = theme::AddTabScreenFrame(root.Add<Tab>());
                // The tab begins hidden, so the first Open is the one that plays the pop.
                root.SetActive(false);
              }).Get<Tab>();
  tab.Open();
  EXPECT_LT(content->LocalScale().x, 1);
  game.Wait(0.5);
  tab.Open();
  // No time has passed since the second Open, so a scale of 1 shows that it didn't restart the
  // pop.
  EXPECT_EQ(content->LocalScale().x, 1);
  EXPECT_EQ(content->Size(), Vec2(1080, 1470));
  EXPECT_EQ(content->Add<TabPart>().Screen(), &tab);

  tab.OpenAgain();
  tab.Close();
  EXPECT_FALSE(tab.GetNode().IsActive());
  game.Wait(0.5);
  // Closing during a fresh pop hides the node at once and leaves the content at its starting size,
  // ready for the next opening.
  EXPECT_EQ(content->LocalScale().x, tab.anim->startSize);
}

TEST_F(ScreenTest, TheSafeAreaKeepsClearOfTheNotchUnlessToldOtherwise) {
  Screen::Resize({1000, 2400}, {.left = 10, .top = 100, .bottom = 50});
  const auto anchors = [](bool reachesEdges) {
    const Placement placed = Show([&](RectTransform& root) {
                               auto& area = root.Add<SafeArea>();
                               area.includeTop = area.includeBottom = reachesEdges;
                             }).GetPlacement();
    return Rect{placed.anchorMin, placed.anchorMax};
  };
  // Insets become fractions of the screen: left 10 / 1000 = 0.01, bottom 50 / 2400, and top (2400
  // - 100) / 2400. With both flags set only the left inset remains.
  EXPECT_EQ(anchors(false), (Rect{{0.01f, 50 / 2400.f}, {1, 2300 / 2400.f}}));
  EXPECT_EQ(anchors(true), (Rect{{0.01f, 0}, {1, 1}}));
}

TEST_F(ScreenTest, ACanvasMatchesTheHeightOnlyOnAScreenNarrowerThanTheBase) {
  // At a height of 1080, a width of exactly 1920 still gives a match of 0; 1440 is narrow enough
  // to switch it to 1.
  for (const auto& [width, match] : {std::pair{2400.f, 0.f}, {1920.f, 0.f}, {1440.f, 1.f}}) {
    Screen::Resize({width, 1080});
    RectTransform& canvas = AddCanvas(Root(), "Scaled");
    canvas.Add<ScaleResolution>();
    game.Frames();
    EXPECT_EQ(canvas.Get<Canvas>()->match, match) << width;
  }
}

}  // namespace
