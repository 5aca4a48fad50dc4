/*
 * Opens, taps and closes small dialogs and checks which popups are left, how often they were made
 * and what they report. Each dialog type gets a catalogue row in SetUpRun, whose function lays the
 * popup out and sets its priority before it is shown. Opening and closing take time, so most tests
 * wait after a request; those that don't wait check what happens while an animation is still
 * running.
 */
#include "engine/core/time.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/screen.h"
#include "engine/ui/canvas.h"
#include "framework/views/ui_popup.h"
#include "support/overlay_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Both close buttons only close, while ok counts before it closes, so confirmations shows how many
// taps really got through. The three button references must be set during layout, because Start
// subscribes to each of them.
template <class T>
class Dialog : public UIPopup<T> {
 public:
  Ref<Button> okBtn;
  Ref<Button> closeBtn;
  Ref<Button> outBtn;
  int confirmations = 0;

 private:
  void Start() override {
    closeBtn->onClick.AddListener(this, &Dialog::Close);
    outBtn->onClick.AddListener(this, &Dialog::Close);
    okBtn->onClick.AddListener(this, [this] {
      ++confirmations;
      // The explicit this is needed because Close is inherited from a base that depends on T,
      // where an unqualified name would not be looked up.
      this->Close();
    });
  }
};

// Each popup needs a type of its own, since opening, closing and finding the view are static calls
// on that type.
class Shop : public Dialog<Shop> {};
class Quests : public Dialog<Quests> {};
class Detail : public Dialog<Detail> {};
class Alarm : public Dialog<Alarm> {};
class Unlisted : public Dialog<Unlisted> {};

// Serves as a catalogue row. The priority is a template argument, so each instantiation remains a
// plain function taking only the popup, and its parameter type says which popup it builds.
template <class T, int PRIORITY = PopupData::DEFAULT_PRIORITY>
void LayOutDialog(T& popup) {
  const auto frame = theme::AddPopupFrame(popup, {.title = "Title", .outsideName = "outBtn"});
  popup.priority = PRIORITY;
  popup.closeBtn = frame.closeBtn;
  popup.outBtn = frame.outsideBtn;
  popup.okBtn = theme::AddButton(frame.body, TypeName<T>() + ".okBtn",
                                 place::Bottom({0, 0}, theme::BUTTON_SIZE), {.caption = "OK"});
}

class PopupTest : public OverlayTest {
 protected:
  // Shop and Quests share the default priority, which must lie between Alarm's 5 and Detail's 20
  // for the priority test to hold. Unlisted gets no row here.
  void SetUpRun(Runtime&) override {
    PopupData& popups = UIPopupBase::GetPopupData();
    popups.Add(LayOutDialog<Shop>);
    popups.Add(LayOutDialog<Quests>);
    popups.Add(LayOutDialog<Detail, 20>);
    popups.Add(LayOutDialog<Alarm, 5>);
  }

  template <class T>
  void Open() {
    T::OpenViewAsync();
    game.Wait(0.5);
  }
};

// A popup stays open only if its priority is smaller than the newcomer's. Quests remains under
// Detail, but opening Quests again closes Detail, and Alarm with its 5 clears both.
TEST_F(PopupTest, OpeningClosesThoseOfTheSameOrAGreaterPriority) {
  Open<Shop>();
  Open<Quests>();
  EXPECT_THAT(Popups(), ElementsAre("Quests"));

  Open<Detail>();
  EXPECT_THAT(Popups(), ElementsAre("Quests", "Detail"));
  EXPECT_FALSE(game.CanTap("Quests.okBtn"));

  Open<Quests>();
  EXPECT_THAT(Popups(), ElementsAre("Quests"));

  Open<Detail>();
  Open<Alarm>();
  EXPECT_THAT(Popups(), ElementsAre("Alarm"));

  Open<Shop>();
  EXPECT_THAT(Popups(), ElementsAre("Alarm", "Shop"));
}

TEST_F(PopupTest, OnePopupIsMadeHoweverOftenItIsAskedFor) {
  std::vector<Shop*> opened;
  const auto note = [&](Shop& popup) { opened.push_back(&popup); };
  Shop::OpenViewAsync(note);
  Shop::OpenViewAsync(note);
  EXPECT_EQ(Shop::GetView(), nullptr);
  game.Wait(0.5);
  // Both requests came before the popup existed, yet there is one view and one callback call.
  ASSERT_THAT(opened, ElementsAre(Shop::GetView()));

  game.Tap("Shop.closeBtn");
  game.Wait(0.5);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(log.Count("Close View: Shop"), 1);

  Shop::OpenViewAsync(note);
  // No wait is needed this time: the closed popup was kept, so the request shows the same object
  // and calls back at once.
  EXPECT_THAT(opened, ElementsAre(opened[0], opened[0]));
  EXPECT_THAT(Popups(), ElementsAre("Shop"));
}

TEST_F(PopupTest, ATapBesideThePanelClosesItAndOneOnThePanelDoesNot) {
  Open<Shop>();
  game.Tap(Vec2(270, 480));
  game.Wait(0.5);
  EXPECT_THAT(Popups(), ElementsAre("Shop"));

  game.Tap("Shop.outBtn");
  game.Wait(0.5);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(PopupTest, ADoubleTapActsOnceAndTheNextOpeningWorksAgain) {
  Open<Shop>();
  const Vec2 button(270, 640);
  game.Tap(button);
  // No time passes between the taps, so the second meets a popup that is already closing and must
  // not count.
  game.Tap(button);
  EXPECT_EQ(Shop::GetView()->confirmations, 1);

  Open<Shop>();
  EXPECT_THAT(Popups(), ElementsAre("Shop")) << "the closing that was cut short must not hide it";
  game.Tap("Shop.okBtn");
  // The count goes from 1 to 2 because reopening reuses the same instance with its fields intact.
  EXPECT_EQ(Shop::GetView()->confirmations, 2);
}

TEST_F(PopupTest, APopupOpensWhileTimeStandsStillButWaitsToClose) {
  Time::SetScale(0);
  Open<Shop>();
  // The opening reaches full alpha with the time scale at 0, so it runs on unscaled time; the
  // closing below moves only once the scale is 1 again.
  EXPECT_EQ(Shop::GetView()->GetNode().Get<CanvasGroup>()->Alpha(), 1);

  game.Tap("Shop.closeBtn");
  game.Wait(1);
  EXPECT_THAT(Popups(), ElementsAre("Shop"));
  Time::SetScale(1);
  game.Wait(0.5);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(PopupTest, AClosingPopupKeepsTheColoursOfItsButtons) {
  const auto colors = [] {
    std::vector<Pixel> drawn;
    for (const Vertex& vertex : DrawList::Prepare().vertices) drawn.push_back(vertex.color);
    return drawn;
  };
  Open<Shop>();
  const std::vector<Pixel> open = colors();
  Shop::CloseView();
  // Compared right after the close request, when a change to disabled button colours would already
  // show in the vertices.
  EXPECT_TRUE(colors() == open);
}

TEST_F(PopupTest, CloseAllReachesEveryPopupThatWasEverOpened) {
  Open<Shop>();
  Open<Quests>();
  Open<Detail>();
  // Kept as a reference so that the count read at the end includes sounds played after this line.
  // Three are expected although Quests had already closed Shop.
  const int& sounds = CountSounds();
  UIPopupBase::CloseAllPopup();
  game.Wait(0.5);
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(sounds, 3);
}

TEST_F(PopupTest, APopupLostWithItsSceneIsSkippedAndMadeAgain) {
  Open<Shop>();
  Scenes::Register("Next", [](Node& root) { theme::AddOverlays(AddCanvas(root, "Canvas")); });
  Scenes::LoadAsync("Next");
  game.Wait(0.5);
  EXPECT_EQ(Shop::GetView(), nullptr);

  // Shop was opened once but went away with its scene, so this call has to step over it; the later
  // opening then builds a new one.
  UIPopupBase::CloseAllPopup();
  Open<Quests>();
  Open<Shop>();
  EXPECT_THAT(Popups(), ElementsAre("Shop"));
  EXPECT_TRUE(game.CanTap("Shop.okBtn"));
}

TEST_F(PopupTest, TheLargestFrameFitsEveryShapeOfScreen) {
  // The unary plus turns the lambda into a plain function pointer, from which the popup type can
  // be deduced.
  UIPopupBase::GetPopupData().Add(+[](Unlisted& popup) {
    const auto frame = theme::AddPopupFrame(popup, {"Title", {1000, 1640}});
    // One button stands in for all three, because Start adds a listener to each reference.
    popup.closeBtn = popup.outBtn = popup.okBtn = frame.closeBtn;
  });
  Open<Unlisted>();
  for (const float width : {540.f, 411.f, 720.f}) {
    Screen::Resize({width, 960});
    game.Frames();
    const Rect view = Camera::Main().View();
    for (const char* part : {"Panel", "Ribbon", "Unlisted.closeBtn"}) {
      const Rect area = Root().Find("PopupHolder")->Find(part)->AsRect()->WorldRect();
      EXPECT_TRUE(view.Contains(area.min) && view.Contains(area.max)) << part << " at " << width;
    }
  }
}

TEST_F(PopupTest, APopupWithoutARowIsReportedAndNothingOpens) {
  Open<Unlisted>();
  Unlisted::CloseView();
  EXPECT_THAT(Popups(), IsEmpty());
  // Opening and closing both fail to find a row, but the message is logged once.
  EXPECT_EQ(log.Count("Unlisted is in no catalogue"), 1);
}

}  // namespace
