/*
 * Checks which control a tap reaches and which events its handlers hear. The tests place controls
 * around the middle of the screen, then drive a pointer through press, move and release, as a
 * finger would. Hits are tested from front to back, and the thing that is hit passes the event to
 * a control at or above it. A drag that begins in a parent takes the click from the child.
 */
#include "engine/input/input.h"

#include "engine/drawing/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_clip.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the screen in pixels. A test button reaches 50 pixels from here, so an offset of
// 40 is still on it and one of 60 is not.
const Vec2 MIDDLE{270, 480};

// Writes down the events in the order in which they arrive, so a test can compare the whole
// sequence. Tests that go on afterwards empty the list with std::exchange.
class Listener : public Component, public PointerHandler {
 public:
  std::vector<std::string> heard;

  void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
};

class Dragger : public Component, public DragHandler {
 public:
  std::vector<std::string> heard;
  // The sum of all moves in world units, not pixels.
  Vec2 way{0, 0};

  void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
  void OnDrag(const PointerEvent& event) override { way += event.worldDelta; }
  void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }
};

class InputTest : public SceneTest {
 protected:
  /// 100 pixels square, in the middle of its parent.
  static Button& AddButton(Node& parent, std::string name = "Button") {
    return parent.AddRect(std::move(name), place::Sized({200, 200})).Add<Button>();
  }
  // A null control, where nothing is hit or the thing hit has no handler, reads as "nothing".
  static std::string NameAt(Vec2 pixel) {
    const Node* control = Input::ControlAt(pixel);
    return control ? control->Name() : "nothing";
  }
};

TEST_F(InputTest, OnlyAReleaseOverThePressedControlClicks) {
  Node& button = AddButton(Ui()).GetNode();
  // The icon reaches 25 pixels from the middle. The press lands on it and the release on the bare
  // button, yet both count as the same control.
  AddImage(button, "Icon", place::Sized({50, 50}), "").raycastTarget = true;
  Listener& listener = button.Add<Listener>();

  game.Press(MIDDLE);
  EXPECT_TRUE(Input::IsPressed());
  game.Move(MIDDLE + Vec2{40, 0});
  game.Release();
  EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("down", "up", "click"));
  EXPECT_TRUE(Input::WasReleasedThisFrame());
  EXPECT_EQ(Input::Selected(), &button);

  game.Press(MIDDLE);
  EXPECT_FALSE(Input::WasReleasedThisFrame());
  game.Move(MIDDLE + Vec2{60, 0});
  game.Release();
  EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("down", "up"));

  game.Press(MIDDLE);
  // Cancel sends the "up" itself, without a click, and the release after it is no longer heard.
  Input::Cancel();
  game.Release();
  EXPECT_THAT(listener.heard, ElementsAre("down", "up"));
}

TEST_F(InputTest, TheFrontmostThingTakesTheTap) {
  RectTransform& upper = AddCanvas(Root(), "Upper", 1);
  Node& crate = Root().AddChild("Crate");
  crate.Add<TapArea>(Rect{{-1, -1}, {1, 1}});
  crate.Add<Listener>();
  // The canvases are still empty, so the tap falls through to the world behind them.
  EXPECT_EQ(NameAt(MIDDLE), "Crate");

  AddButton(Ui(), "Earlier");
  AddButton(Ui(), "Later");
  EXPECT_EQ(NameAt(MIDDLE), "Later");
  EXPECT_EQ(NameAt(MIDDLE + Vec2{60, 0}), "Crate");

  Image& cover = AddImage(upper, "Cover", place::Fill(), "");
  EXPECT_EQ(NameAt(MIDDLE), "Later");
  cover.raycastTarget = true;
  // The cover blocks as soon as it is a raycast target. It has no handler, so the tap ends there
  // and does not go on to what lies behind.
  EXPECT_EQ(NameAt(MIDDLE), "nothing");
  EXPECT_EQ(NameAt(MIDDLE + Vec2{60, 0}), "nothing");
}

TEST_F(InputTest, TapsPassThroughWhatIsClippedUnblockingShrunkOrSeeThrough) {
  AddButton(Ui(), "Back");
  RectTransform& holder = Ui().AddRect("Holder", place::Sized({100, 100}));
  Node& front = AddButton(holder, "Front").GetNode();
  // The holder reaches 25 pixels and the front button 50, so this point is on the button but
  // outside its parent. It misses the button once the holder clips.
  const Vec2 besideHolder = MIDDLE + Vec2{40, 0};
  EXPECT_EQ(NameAt(besideHolder), "Front");

  holder.Add<RectClip>();
  EXPECT_EQ(NameAt(besideHolder), "Back");
  EXPECT_EQ(NameAt(MIDDLE), "Front");

  front.SetLocalScale(0);
  EXPECT_EQ(NameAt(MIDDLE), "Back");
  front.SetLocalScale(1);
  holder.Add<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(NameAt(MIDDLE), "Back");

  Image& coin = AddImage(Ui(), "Coin", place::Sized({200, 200}), "icons/coin");
  coin.alphaHitThreshold = 0.1f;
  coin.GetNode().Add<Button>();
  EXPECT_EQ(NameAt(MIDDLE), "Coin");
  // This is near the corner of the coin's square, where the picture is more transparent than the
  // threshold.
  EXPECT_EQ(NameAt(MIDDLE + Vec2{47, 47}), "Back");
}

TEST_F(InputTest, AButtonThatIsNotInteractableSwallowsItsTaps) {
  int clicks = 0;
  // The button behind counts as well, so a total of zero shows that the tap neither clicked the
  // front one nor passed through it.
  AddButton(Ui()).onClick.AddListener([&] { ++clicks; });
  RectTransform& holder = Ui().AddRect("Holder", place::Fill());
  Button& front = AddButton(holder);
  front.onClick.AddListener([&] { ++clicks; });

  front.SetInteractable(false);
  game.Tap(MIDDLE);
  // The button is switched on again first, so that in the second tap the group alone is what holds
  // it back.
  front.SetInteractable(true);
  holder.Add<CanvasGroup>().interactable = false;
  game.Tap(MIDDLE);
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, EveryHandlerHearsAClickThoughTheFirstHidesTheNodeAndThrows) {
  Button& button = AddButton(Ui());
  button.onClick.AddListener([&] {
    button.GetNode().SetActive(false);
    throw std::runtime_error("broken handler");
  });
  // The listener comes after the button on the same node, so it hears the click only if the hidden
  // node and the exception do not end the round of handlers.
  const Listener& listener = button.GetNode().Add<Listener>();

  game.Tap(MIDDLE);
  EXPECT_THAT(listener.heard, ElementsAre("down", "up", "click"));
  EXPECT_EQ(log.Count("broken handler"), 1);
  log.Clear();
}

TEST_F(InputTest, AControlThatGoesAwayUnderTheFingerIsNotClicked) {
  const std::function<void(Node&)> departures[] = {
      [](Node& node) { node.SetActive(false); },
      [](Node& node) { node.Destroy(); },
      [](Node& node) {
        // Going away for a moment is enough: a control that is back before the release has still
        // lost the press.
        node.SetActive(false);
        node.SetActive(true);
      },
  };
  int clicks = 0;
  for (const auto& depart : departures) {
    Button& button = AddButton(Ui());
    button.onClick.AddListener([&] { ++clicks; });
    button.GetNode().Add<Dragger>();
    game.Press(MIDDLE);
    depart(button.GetNode());
    game.Move(MIDDLE + Vec2{20, 0});
    // The finger returns to where it pressed, so leaving the button cannot be the reason why no
    // click comes.
    game.Move(MIDDLE);
    game.Release();
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, AParentsDragTakesTheClickAwayOnlyPastTheThreshold) {
  RectTransform& list = Ui().AddRect("List", place::Fill());
  const Dragger& dragger = list.Add<Dragger>();
  Listener& listener = AddButton(list).GetNode().Add<Listener>();

  game.Press(MIDDLE);
  // This is about 5.7 pixels of way, still below the threshold, so the parent hears nothing.
  game.Move(MIDDLE + Vec2{4, 4});
  game.Release();
  EXPECT_THAT(std::exchange(listener.heard, {}), ElementsAre("down", "up", "click"));
  EXPECT_THAT(dragger.heard, IsEmpty());

  game.Press(MIDDLE);
  game.Move(MIDDLE - Vec2{0, 4});
  // 30 pixels is still on the button, so it is the drag and not the place that takes the click
  // away.
  game.Move(MIDDLE - Vec2{0, 30});
  game.Release();
  EXPECT_THAT(listener.heard, ElementsAre("down", "up"));
  EXPECT_THAT(dragger.heard, ElementsAre("begin", "end"));
  // Pixels count downwards and the world upwards, so moving by -30 pixels gives +30. The first 4
  // pixels, made before the drag began, are included.
  EXPECT_NEAR(dragger.way.y * Camera::Main().PixelsPerUnit(), 30, 0.01);
}

TEST_F(InputTest, AControlThatHandlesItsOwnDragKeepsItsClick) {
  RectTransform& list = Ui().AddRect("List", place::Fill());
  const Dragger& outer = list.Add<Dragger>();
  Node& button = AddButton(list).GetNode();
  // With a drag handler of its own, the button takes the drag and the list hears none of it.
  button.Add<Dragger>();
  const Listener& listener = button.Add<Listener>();

  game.Press(MIDDLE);
  game.Move(MIDDLE + Vec2{0, 30});
  game.Release();
  EXPECT_THAT(listener.heard, ElementsAre("down", "up", "click"));
  EXPECT_THAT(outer.heard, IsEmpty());
}

}  // namespace
