/*
 * Draws images centred on a black ground and checks them by counting pixels or reading single
 * ones, with coordinates measured from the middle. It covers slicing, fitting, partial fills and
 * which points count as hits.
 */
#include "engine/drawing/drawing_test.h"

namespace {

using ImageTest = DrawingTest;

TEST_F(ImageTest, NineSliceKeepsItsBordersAndHasNoSeams) {
  WriteArt("frame.svg", R"(<svg width="40" height="40" data-slice="12 12 12 12">
    <rect x="4" y="4" width="32" height="32" fill="#fff"/></svg>)");
  Image& image = AddCentered(AddSheet(), {120, 60}, "frame");
  image.SetAlpha(0.5f);
  // The art leaves a margin of 4 inside its borders, and slicing keeps that margin unscaled: 120 -
  // 8 by 60 - 8. At half alpha an overlap would be brighter and a gap darker, so a seam would
  // lower the count.
  EXPECT_EQ(Count({128, 128, 128, 255}), 112 * 52);

  image.alphaHitThreshold = 0.5f;
  EXPECT_TRUE(image.IsHit({55, 25}));
  EXPECT_FALSE(image.IsHit({57, 0}));

  image.GetRect().SetSize({12, 60});  // room for half the borders
  // The borders need 24 but have 12, so they shrink by half in both directions. The margin becomes
  // 2, which gives 12 - 4 by 60 - 4.
  EXPECT_EQ(Count({128, 128, 128, 255}), 8 * 56);
}

TEST_F(ImageTest, FitDecidesHowAPictureMeetsAWideRectangle) {
  Image& image = AddCentered(AddSheet(), {80, 40}, "quarters");
  EXPECT_EQ(At(-15, 10), RED);
  // The square picture is fitted to the height of 40, so it ends at x = -20.
  EXPECT_EQ(At(-25, 10), BLACK);
  image.fit = ImageFit::Cover;
  EXPECT_EQ(At(-35, 15), RED);
  // Covering makes the picture 80 high, but it is cut off at the rectangle's edge, y = 20.
  EXPECT_EQ(At(-35, 25), BLACK);
  image.SetNativeSize();
  EXPECT_EQ(image.GetRect().Size(), Vec2(400, 400));
}

TEST_F(ImageTest, FillShowsItsShareFromTheRightPlace) {
  // Horizontal fills from the left, vertical from the bottom, and radial clockwise from the top.
  // An eighth therefore shows {10, 30} but not {30, 10}.
  const struct {
    FillMethod method;
    float amount;
    glm::ivec2 shown;
    glm::ivec2 hidden;
  } cases[] = {{FillMethod::Horizontal, 0.25f, {-30, 0}, {-10, 0}},
               {FillMethod::Vertical, 0.75f, {0, 10}, {0, 30}},
               {FillMethod::Radial, 0.125f, {10, 30}, {30, 10}},
               {FillMethod::Radial, 0.5f, {10, -30}, {-10, -30}},
               {FillMethod::Radial, 0.875f, {-30, 10}, {-10, 30}}};
  Image& image = AddCentered(AddSheet(), {80, 80}, "white");
  for (const auto& [method, amount, shown, hidden] : cases) {
    SCOPED_TRACE(amount);
    image.fillMethod = method;
    image.SetFillAmount(amount);
    // The tolerance is for the slanted edge of a radial fill, which cuts through pixels.
    EXPECT_NEAR(Count(WHITE), amount * 80 * 80, 40);
    EXPECT_EQ(At(shown.x, shown.y), WHITE);
    EXPECT_EQ(At(hidden.x, hidden.y), BLACK);
  }
}

TEST_F(ImageTest, TapsPassThroughTransparentPixelsOnlyWithAThreshold) {
  Image& image = AddCentered(AddSheet(), {80, 40}, "quarters");
  EXPECT_TRUE(image.IsHit({10, 10}));
  image.alphaHitThreshold = 0.1f;
  EXPECT_TRUE(image.IsHit({-10, 10}));
  EXPECT_FALSE(image.IsHit({10, 10}));
  // Inside the rectangle but beside the fitted picture, where there is no pixel to hit.
  EXPECT_FALSE(image.IsHit({-30, 10}));
}

}  // namespace
