/*
 * Checks the order in which drawables cover each other, and how clips, groups and failures affect
 * the picture. The tests build a small tree, take a screenshot and compare single pixels or the
 * count of one colour. Each screenshot reflects the tree as it is then, so a test can change a
 * node and look again.
 */
#include "engine/drawing/draw_list.h"

#include "engine/drawing/drawing_test.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_clip.h"

namespace {

class DrawListTest : public DrawingTest {
 protected:
  // The square is 20 pixels wide and y counts ten pixels to the unit, so squares at -0.2 and 0.2
  // both cover the centre.
  static SpriteRenderer& AddSquare(Node& parent, float y, std::uint32_t rgb) {
    auto& square = parent.AddChild("Square", {0, y}).Add<SpriteRenderer>(Sprite("white"));
    square.SetColor(Color::Hex(rgb));
    return square;
  }
};

TEST_F(DrawListTest, SortOrderComesFirstThenTheLowerDrawsInFront) {
  SpriteRenderer& low = AddSquare(Root(), -0.2f, 0xff0000);
  SpriteRenderer& high = AddSquare(Root(), 0.2f, 0x0000ff);
  EXPECT_EQ(At(0, 0), RED);
  high.sortOrder = 1;
  EXPECT_EQ(At(0, 0), BLUE);
  high.SetEnabled(false);
  EXPECT_EQ(At(0, 0), RED);
  low.GetNode().SetActive(false);
  EXPECT_EQ(At(0, 0), BLACK);
}

TEST_F(DrawListTest, AGroupSortsAsOnePieceAndDrawsInTreeOrder) {
  Node& unit = AddSquare(Root(), 0, 0xffffff).GetNode();
  unit.Add<DrawGroup>();
  // Inside the group neither the sort order of 9 nor the lower place counts: the green square is
  // added later and so covers the red one.
  AddSquare(unit, -0.5f, 0xff0000).sortOrder = 9;
  AddSquare(unit, 0.5f, 0x00ff00);
  EXPECT_EQ(At(0, 0), GREEN);
  // Blue at -0.1 is compared with the unit at 0, not with the red child at -0.5, so it covers the
  // whole group.
  AddSquare(Root(), -0.1f, 0x0000ff);
  EXPECT_EQ(At(0, 0), BLUE);
}

TEST_F(DrawListTest, NestedClipsCutWithoutBreakingTheBatch) {
  Node& sheet = AddSheet();
  Node& outer = sheet.AddRect("Outer", place::Center({0, 0}, {40, 40}));
  Node& inner = outer.AddRect("Inner", place::Center({30, 0}, {40, 100}));
  outer.Add<RectClip>();
  inner.Add<RectClip>();
  AddCentered(inner, {130, 130}, "white").GetNode().SetLocalRotation(30);
  AddImage(sheet, "Unclipped", place::Center({-50, 0}, {10, 10}), "");

  // Outer spans x from -20 to 20 and inner from 10 to 50, so a strip 10 wide and 40 high is left.
  // The turned image is large enough to fill it.
  EXPECT_EQ(Count(WHITE), 10 * 40 + 10 * 10);
  EXPECT_EQ(DrawList::Prepare().batches.size(), 1u);
}

TEST_F(DrawListTest, CanvasGroupsMultiplyAndAButtonThatIsOffDimsItsLabel) {
  Node& sheet = AddSheet();
  auto& outer = sheet.Add<CanvasGroup>();
  Node& face = AddCentered(sheet, {40, 40}).GetNode();
  auto& inner = face.Add<CanvasGroup>();
  outer.SetAlpha(0.5f);
  inner.SetAlpha(0.5f);
  // The alphas multiply: 0.5 * 0.5 * 255 = 63.75, which rounds to 64.
  EXPECT_EQ(Count({64, 64, 64, 255}), 40 * 40);  // also along the diagonal that two triangles share

  outer.SetAlpha(1);
  inner.SetAlpha(1);
  AddCentered(face, {10, 10});
  auto& button = face.Add<Button>();
  EXPECT_EQ(At(0, 0), WHITE);
  button.SetInteractable(false);
  EXPECT_LT(At(0, 0).r, 200);
  // The label reaches five pixels from the centre, so the second pixel shows the face alone. Both
  // must be dimmed alike.
  EXPECT_EQ(At(0, 0), At(15, 15));
}

TEST_F(DrawListTest, AFailingDrawableIsLoggedAndTheRestIsDrawn) {
  // A plain child has no rectangle for the image to fill, so drawing it fails. The log names the
  // node.
  Root().AddChild("NoRectangle", {0, 1}).Add<Image>();
  AddSquare(Root(), 0, 0xff0000);
  EXPECT_EQ(At(0, 0), RED);
  EXPECT_EQ(log.Count("NoRectangle"), 1);
  log.Clear();
}

TEST_F(DrawListTest, AScreenshotIsAPngFileOrAnError) {
  SaveScreenshot(dataDir.Path() / "shot.png");
  EXPECT_THAT(ReadFile(dataDir.Path() / "shot.png").value(), testing::StartsWith("\x89PNG"));
  EXPECT_THROW(SaveScreenshot(dataDir.Path() / "absent/shot.png"), std::runtime_error);
}

}  // namespace
