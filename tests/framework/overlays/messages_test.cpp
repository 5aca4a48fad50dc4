/*
 * Checks the messages that lie over the screen: toasts, the loading spinner and notification
 * banners. Their timing is tested by waiting to just before and just after the moment a message
 * should go. Shown lists the items currently visible, which is how the tests see replacement,
 * reuse and removal.
 */
#include "engine/core/time.h"
#include "framework/overlays/loading.h"
#include "framework/overlays/notify_bar.h"
#include "framework/overlays/toast.h"
#include "support/overlay_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

namespace {

class MessageTest : public OverlayTest {
 protected:
  /// The text and the height of each banner that is within the screen.
  static std::vector<std::pair<std::string, long>> Banners() {
    std::vector<std::pair<std::string, long>> banners;
    for (const NotifyBarItem* banner : Shown<NotifyBarItem>()) {
      const Vec2 position = banner->content->AnchoredPosition();
      // A banner further right than this is outside the screen and is left out, even though its
      // item is still shown.
      if (position.x < 900)
        banners.emplace_back(banner->txtDes->GetText(), std::lround(position.y));
    }
    return banners;
  }
};

TEST_F(MessageTest, ANewToastReplacesTheOldAndGetsItsFullTime) {
  Toast::Show("First");
  game.Wait(1);
  Toast::Show("Second");
  EXPECT_THAT(Shown<ToastItem>(), SizeIs(1));
  // This is 2.5 seconds after the first toast but 1.5 after the second, which has to be still
  // there; 0.15 later it is gone.
  game.Wait(1.5);
  EXPECT_EQ(game.TextOf("ToastItem.toastTxt"), "Second");
  game.Wait(0.15);
  EXPECT_THAT(Shown<ToastItem>(), IsEmpty());
}

TEST_F(MessageTest, AToastTakesNoTapsAndComesAndGoesWhileTimeStandsStill) {
  Show([](Node& root) { theme::AddButton(root, "Go", place::Center({0, 200}, {300, 120})); });
  Time::SetScale(0);
  Toast::Show("Locked");
  game.Wait(0.3);
  EXPECT_EQ(Shown<ToastItem>().at(0)->group->Alpha(), 1);
  EXPECT_TRUE(game.Shows("Locked"));
  EXPECT_TRUE(game.CanTap("Go"));
  game.Wait(1.4);
  EXPECT_THAT(Shown<ToastItem>(), IsEmpty());

  Toast::Show("Locked");
  game.Wait(0.3);
  Toast::Close();
  // No frame runs after Close, so the toast has to disappear within the call.
  EXPECT_FALSE(game.Shows("Locked"));
}

TEST_F(MessageTest, ASecondSpinnerReplacesTheFirstAndClosesAfterItsOwnFiveSeconds) {
  Show([](Node& root) { theme::AddButton(root, "Retry", place::Sized({300, 120})); });
  Loading::Open();
  game.Wait(3);
  Loading::Open();
  // At 7.9 seconds the first spinner's five have long run out, while the second, opened at 3,
  // lasts until 8.
  game.Wait(4.9);
  EXPECT_THAT(Shown<LoadingItem>(), SizeIs(1));
  EXPECT_FALSE(game.CanTap("Retry"));
  game.Wait(0.4);
  EXPECT_TRUE(game.CanTap("Retry"));
}

TEST_F(MessageTest, ASpinnerThatIsUsedAgainKeepsNothingOfItsLastClosing) {
  Loading::Open();
  Loading::Close();
  game.Wait(0.1);
  // This second Close arrives while the first is still fading the spinner out.
  Loading::Close();
  game.WaitUntil([] { return Shown<LoadingItem>().empty(); });

  // Opened with false, the spinner does not close by itself, so it is still there after 20
  // seconds. Full alpha and size show that nothing of the earlier fade is left.
  Loading::Open(false);
  game.Wait(20);
  ASSERT_THAT(Shown<LoadingItem>(), SizeIs(1));
  EXPECT_EQ(Shown<LoadingItem>()[0]->group->Alpha(), 1);
  EXPECT_EQ(Shown<LoadingItem>()[0]->GetRect().Size(), Ui().Size());
  Loading::Close();
  game.Wait(0.3);
  EXPECT_THAT(Shown<LoadingItem>(), IsEmpty());
}

TEST_F(MessageTest, BannersComeOneByOneAndPushTheOlderOnesAway) {
  for (const char* text : {"A", "B", "C"}) NotifyBar::ShowNotify({Sprite(theme::GEM), text});
  game.Wait(0.25);
  EXPECT_THAT(Banners(), ElementsAre(Pair("A", -150)));
  game.Wait(0.33);
  // B takes the place at -150 and pushes A up to 60; when C comes, B moves to 60 and A leaves the
  // screen.
  EXPECT_THAT(Banners(), UnorderedElementsAre(Pair("A", 60), Pair("B", -150)));
  game.Wait(0.33);
  EXPECT_THAT(Banners(), UnorderedElementsAre(Pair("B", 60), Pair("C", -150)));
  game.Wait(2.5);
  EXPECT_THAT(Shown<NotifyBarItem>(), IsEmpty());

  // With the earlier banners gone, D starts again at the first place, and it needs no picture.
  NotifyBar::ShowNotify({{}, "D"});
  game.Wait(0.3);
  EXPECT_THAT(Banners(), ElementsAre(Pair("D", -150)));
}

}  // namespace
