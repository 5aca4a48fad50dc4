/*
 * Drives a scroll view with a simulated finger and reads its offset, then checks a list that
 * reuses its cells. AddView() makes a view of 400 units with content of 4000 along one axis, so
 * offsets run from 0 to 3600. Swipe() presses and moves but does not lift, which lets a test
 * choose between resting first and releasing at once into a glide.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/recycling_list.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;

const Vec2 MIDDLE{270, 480};

/// On the test's screen a pixel is two units.
class ScrollViewTest : public SceneTest {
 protected:
  static ScrollView& AddView(Axis axis = Axis::Vertical) {
    ScrollView& view = AddScrollView(Ui(), "View", place::Sized({400, 400}), axis);
    view.content->SetSize(axis == Axis::Vertical ? Vec2{400, 4000} : Vec2{4000, 400});
    return view;
  }

  /// Leaves the finger down.
  void Swipe(Vec2 pixels) {
    constexpr int STEPS = 10;
    game.Press(MIDDLE);
    // Divides by a float, as whole numbers would give 0 until the last step.
    for (int i = 1; i <= STEPS; ++i) game.Move(MIDDLE + pixels * (i / float{STEPS}));
  }
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerAlongItsAxisAndStaysWhenTheFingerRested) {
  for (const auto& [axis, offset] : {std::pair{Axis::Vertical, 200}, {Axis::Horizontal, 100}}) {
    const ScrollView& view = AddView(axis);
    Swipe({-50, -100});
    // The finger rests before it lifts, so no speed is left for a glide. What remains is the
    // distance itself, two units for each pixel.
    game.Wait(0.5);
    game.Release();
    game.Wait(1);
    EXPECT_NEAR(view.Offset(), offset, 0.1);
  }
}

TEST_F(ScrollViewTest, AFlickGlidesOnWhileTheGameIsFrozenUntilATouchStopsIt) {
  const ScrollView& view = AddView();
  Time::SetScale(0);
  Swipe({0, -100});
  game.Release();
  game.Wait(0.3);
  const float caughtAt = view.Offset();
  // The swipe alone accounts for 200, so the rest comes from the glide, which goes on at a time
  // scale of 0.
  EXPECT_GT(caughtAt, 400);

  game.Tap(MIDDLE);
  game.Wait(1);
  EXPECT_NEAR(view.Offset(), caughtAt, 0.1);
}

TEST_F(ScrollViewTest, ContentResistsBeyondItsEndsAndSpringsBack) {
  ScrollView& view = AddView();
  Swipe({0, 100});
  // The finger pulled 200 units past the start, but the content gave way by less than that.
  EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  game.Release();
  game.Wait(1);
  EXPECT_NEAR(view.Offset(), 0, 0.01);

  view.SetOffset(3300);
  Swipe({0, -100});
  game.Release();
  game.Wait(2);
  // The swipe leads from 3300 towards 3500, and the glide carries on to the end, where it settles.
  EXPECT_NEAR(view.Offset(), 3600, 0.01);
}

TEST_F(ScrollViewTest, ARecyclingListShowsAnyItemWithAFewCells) {
  ScrollView& view = AddView();
  RecyclingList& list = view.GetNode().Add<RecyclingList>();
  list.cellTemplate = Template::Ui("Cell", [](RectTransform&) {});
  list.cellSize = {180, 240};
  list.spacing = {20, 10};
  // Zero lets the list fit as many columns as the width allows: 180 + 20 + 180 = 380 of 400, so
  // two.
  list.columns = 0;
  int fills = 0;
  list.fillCell = [&](Node& cell, int index) {
    cell.SetName(std::to_string(index));
    ++fills;
  };
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const Node& cell : view.content->Children()) {
      // Spare cells remain as inactive children and are passed over.
      if (cell.IsActive()) names.push_back(cell.Name());
    }
    return names;
  };

  list.Reload(1001);
  EXPECT_THAT(shown(), ElementsAre("0", "1", "2", "3"));
  view.SetOffset(260);
  game.Frames(2);
  // Rows are 250 apart, so at 260 the second and third are in view. The order shows that reused
  // cells also take their item's place among the children.
  EXPECT_THAT(shown(), ElementsAre("2", "3", "4", "5"));
  // Four cells at first, then two refilled for items 4 and 5. Those still in view are not filled
  // again.
  EXPECT_EQ(fills, 6);
  // Third row, second column: 2 * 250 + 120 = 620 down, and 10 + 90 = 100 to the right of the
  // middle.
  EXPECT_EQ(view.content->Find("5")->LocalPosition(), Vec2(100, -620));

  view.SetOffset(view.MaxOffset());
  game.Frames();
  EXPECT_THAT(shown(), ElementsAre("998", "999", "1000"));
  EXPECT_EQ(view.content->ChildCount(), 4);

  list.Reload(1);
  EXPECT_THAT(shown(), ElementsAre("0"));
  // One item is shorter than the view, so the offset must come back from the far end.
  EXPECT_NEAR(view.Offset(), 0, 0.01);
  list.Reload(0);
  EXPECT_THAT(shown(), ElementsAre());
}

}  // namespace
