/*
 * Checks the size of the canvas on different screens and the places that row, column and grid
 * layouts give their children. Positions are compared in local units around the parent's middle.
 * Most tests change something, let a frame pass and then read the result, since that is when the
 * canvas and the layouts are brought up to date.
 */
#include "engine/drawing/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "support/scene_test.h"

namespace {

MATCHER_P2(IsAbout, x, y, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

using LayoutTest = SceneTest;

TEST_F(LayoutTest, TheCanvasCoversTheViewAndIsNeverSmallerThanItsReference) {
  RectTransform& canvas = Ui();
  // Away from the origin, so that the canvas must follow the camera to cover its view.
  Camera::Main().position = {3, -2};
  // The narrower direction keeps the reference size and the other one gains. A screen of 720 by
  // 960 keeps 1920 in height and widens to 1440.
  const std::pair<Vec2, Vec2> cases[] = {
      {{540, 960}, {1080, 1920}}, {{540, 1260}, {1080, 2520}}, {{720, 960}, {1440, 1920}}};
  for (const auto& [screen, size] : cases) {
    Screen::Resize(screen);
    game.Frames();
    const Rect view = Camera::Main().View();
    EXPECT_THAT(canvas.Size(), IsAbout(size.x, size.y));
    EXPECT_THAT(canvas.WorldRect().min, IsAbout(view.min.x, view.min.y));
    EXPECT_THAT(canvas.WorldRect().max, IsAbout(view.max.x, view.max.y));
  }

  canvas.Get<Canvas>()->match = 0;
  game.Frames();
  // With match at 0 the width alone decides. The last screen gives 960 * 1080 / 720 = 1440, which
  // is below the reference height.
  EXPECT_THAT(canvas.Size(), IsAbout(1080, 1440));
}

TEST_F(LayoutTest, ARowAlignsItsActiveChildrenWithinThePadding) {
  RectTransform& holder = Ui().AddRect("Row", place::Sized({400, 200}));
  RowLayout& row = holder.Add<RowLayout>(20);
  const Node& first = holder.AddRect("First", place::Sized({100, 50}));
  holder.AddRect("Hidden", place::Sized({100, 50})).SetActive(false);
  const Node& last = holder.AddRect("Last", place::Sized({60, 80}).WithPivot({0, 0}));

  row.Arrange();
  // The hidden child takes neither room nor a gap, so the row is 100 + 20 + 60 = 180 wide and
  // starts at -90. The last child begins at 30, and its position is its lower left corner because
  // of its pivot.
  EXPECT_THAT(first.LocalPosition(), IsAbout(-40, 0));
  EXPECT_THAT(last.LocalPosition(), IsAbout(30, -40));

  row.alignment = {0, 1};
  row.padding = {.left = 10, .top = 30};
  game.Frames();
  // Now from the upper left corner within the padding: x = -200 + 10 + 50 and y = 100 - 30 - 25.
  EXPECT_THAT(first.LocalPosition(), IsAbout(-140, 45));
  EXPECT_THAT(last.LocalPosition(), IsAbout(-70, -10));
}

TEST_F(LayoutTest, NestedGroupsSettleInTheFrameInWhichAChildIsDestroyed) {
  RectTransform& column = Ui().AddRect("Column", place::Sized({340, 0}));
  column.Add<ColumnLayout>(10).fitContent = true;
  RectTransform& grid = column.AddRect("Grid", place::TopBand(0, 0));
  grid.Add<GridLayout>(Vec2{100, 50}, Vec2{20, 10}).fitContent = true;
  for (int i = 0; i < 7; ++i) grid.AddRect("Cell", {});
  grid.Child(0).Add<RowLayout>().alignment = {1, 0.5f};
  const Node& badge = grid.Child(0).AddRect("Badge", place::Sized({20, 20}));
  const Node& footer = column.AddRect("Footer", place::Sized({100, 40}));

  game.Frames();
  // Three cells of 100 with gaps of 20 fill the width of 340, so seven cells need three rows, 170
  // high. The gap of 10 and the footer of 40 make 220.
  EXPECT_THAT(column.Size(), IsAbout(340, 220));
  EXPECT_THAT(grid.Child(6).LocalPosition(), IsAbout(-120, -60));
  EXPECT_THAT(badge.LocalPosition(), IsAbout(40, 0));

  grid.Child(6).Destroy();
  game.Frames();
  // Six cells need two rows, 110 high. The grid must shrink before the column is measured, or the
  // column would lag a frame behind.
  EXPECT_THAT(column.Size(), IsAbout(340, 160));
  EXPECT_THAT(footer.LocalPosition(), IsAbout(0, -60));
}

}  // namespace
