/*
 * Checks how positions, turns and scales pass from parent to child, and how anchored rectangles
 * answer to a parent that changes size.
 */
#include "support/scene_test.h"

namespace {

using TransformTest = SceneTest;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 1e-4f; }

TEST_F(TransformTest, AChildFollowsItsParentsMoveTurnAndScale) {
  Node& parent = Root().AddChild("Parent", {10, 0});
  Node& child = parent.AddChild("Between").AddChild("Child", {1, 0});
  EXPECT_THAT(child.Position(), IsAt(11, 0));

  parent.SetLocalRotation(90);
  parent.SetLocalScale(2);
  // The offset {1, 0} doubles to {2, 0}, turns to {0, 2} and is added to {10, 0}.
  EXPECT_THAT(child.Position(), IsAt(10, 2));

  child.SetParent(nullptr);
  // Without Keep::Local a change of parent preserves the place in the world, so the local values
  // take over what the parent had contributed.
  EXPECT_THAT(child.LocalPosition(), IsAt(10, 2));
  EXPECT_THAT(child.LocalScale(), IsAt(2, 2));
  child.SetParent(&parent, Keep::Local);
  // The local {10, 2} is now read under the parent: doubled to {20, 4}, turned to {-4, 20}, then
  // moved by 10.
  EXPECT_THAT(child.Position(), IsAt(6, 20));
  // The parent would become its own descendant.
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(TransformTest, RectanglesKeepToTheirAnchorsWhenTheParentGrows) {
  RectTransform& parent = Root().AddRect("Parent", place::Sized({100, 100}));
  // The grown parent spans {-100, -200} to {100, 200}. TopRight, for example, puts its upper
  // corner at {100 - 5, 200 - 10}. The last case shows that WithPivot leaves the rectangle where
  // it was.
  const struct {
    Placement placement;
    Rect expected;
  } cases[] = {
      {place::TopRight({-5, -10}, {20, 30}), {{75, 160}, {95, 190}}},
      {place::Fill({1, 2, 3, 4}), {{-99, -196}, {97, 198}}},
      {place::TopBand(10, 50, 5), {{-95, 140}, {95, 190}}},
      {place::BottomBand(10, 50), {{-100, -190}, {100, -140}}},
      {place::Left({5, 0}, {20, 30}).WithPivot({1, 0}), {{-95, -15}, {-75, 15}}},
  };
  for (const auto& [placement, expected] : cases) {
    parent.SetSize({100, 100});
    const RectTransform& child = parent.AddRect("Child", placement);
    parent.SetSize({200, 400});
    EXPECT_EQ(child.WorldRect(), expected) << expected.min.x;
  }
}

TEST_F(TransformTest, PlacingARectangleInTheWorldSetsItsAnchoredPosition) {
  RectTransform& parent = Root().AddRect("Parent", place::Sized({100, 100}));
  RectTransform& child = parent.AddRect("Child", place::Top({0, 0}, {10, 10}));
  // The anchor is the middle of the parent's top edge, at y = 50, hence 20 - 50 = -30.
  child.SetPosition({7, 20});
  EXPECT_THAT(child.AnchoredPosition(), IsAt(7, -30));
}

}  // namespace
