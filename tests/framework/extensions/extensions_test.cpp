/*
 * Exercises the helper functions for lists, random picks, child nodes, rectangles, angles and
 * lines, mostly at their limits: ranges past the end, empty lists, ties and wrapped angles.
 * Several helpers report a bad range through the log as well as through their result, so those
 * tests count log lines too.
 */
#include <set>

#include "engine/ui/image.h"
#include "framework/extensions/geometry_utils.h"
#include "framework/extensions/list_extensions.h"
#include "framework/extensions/node_extensions.h"
#include "framework/extensions/ui_extensions.h"
#include "framework/framework_services_test.h"

namespace {

using namespace GameExtension;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using ExtensionsTest = FrameworkServicesTest;

TEST_F(ExtensionsTest, SlicesStayInsideTheList) {
  std::vector list{1, 2, 3, 4};
  EXPECT_THAT(Split(list, 1, 3), testing::Optional(ElementsAre(2, 3, 4)));
  // Start 3 plus count 2 needs five elements and the list has four, so there is no result and a
  // message is logged.
  EXPECT_EQ(Split(list, 3, 2), std::nullopt);
  EXPECT_EQ(log.Count("Chiều dài list không đủ"), 1);
  EXPECT_THAT(SpliceGetLast(list, 9), ElementsAre(1, 2, 3, 4));
  // A negative start counts from the end, so -2 begins at the 3, and the count of 5 is cut to what
  // is left.
  EXPECT_THAT(Splice(list, -2, 5), ElementsAre(3, 4));
  EXPECT_THAT(Splice(list, 7, 1), IsEmpty());
  SetCount(list, 1, 9);
  EXPECT_THAT(list, ElementsAre(1, 2, 9));

  EXPECT_EQ(SumRange(list, 2), 3);
  EXPECT_EQ(SumRange(list, -1), 0);
  EXPECT_EQ(SumRange(list, 4), 0);
  EXPECT_EQ(log.Count("index out list"), 1);
  // The result is the last index whose value is at least 3, here index 1; when no value reaches
  // the limit it is -1.
  EXPECT_EQ(GameUtils::GetMaxIndexHasValue(std::array{5, 3, 1}, 3), 1);
  EXPECT_EQ(GameUtils::GetMaxIndexHasValue(list, 10), -1);
  // Both 5 and 3 are 1 away from 4, and the earlier index wins the tie.
  EXPECT_EQ(Nearest(std::array{1.f, 5.f, 3.f}, 4), 1);
  // An empty list also gives 0, so a result of 0 does not prove that an element exists.
  EXPECT_EQ(Nearest({}, 4), 0);
}

TEST_F(ExtensionsTest, RandomOperationsReachEveryOutcomeEvenly) {
  constexpr int DRAWS = 6000;
  const std::vector list{1, 2, 3};
  std::map<std::vector<int>, int> shuffles;
  std::map<std::vector<int>, int> pairs;
  std::set<int> picks;
  for (int i = 0; i < DRAWS; ++i) {
    // Shuffle works in place, so each draw starts from a fresh copy.
    std::vector shuffled = list;
    Shuffle(shuffled);
    ++shuffles[shuffled];
    ++pairs[GetRandomListWithoutDuplicate(list, 2)];
    picks.insert(GetRandom(list));
  }
  // Three items have 3! = 6 orders and 3 * 2 = 6 ordered pairs, so one check serves both.
  for (const auto& outcomes : {shuffles, pairs}) {
    EXPECT_EQ(outcomes.size(), 6);
    // A fair draw gives 1000 per outcome with a standard deviation of about 29, so 100 allows for
    // chance but shows a clear bias.
    for (const auto& [outcome, count] : outcomes) EXPECT_NEAR(count, DRAWS / 6, 100);
  }
  EXPECT_THAT(picks, ElementsAre(1, 2, 3));

  EXPECT_THAT(GetRandomListWithoutDuplicate(list, 4), UnorderedElementsAre(1, 2, 3));
  EXPECT_EQ(log.Count("WARNING: listint co so phan tu:3 nho hon 4"), 1);
}

TEST_F(ExtensionsTest, RespawningChildrenReusesThoseThatExist) {
  const auto row = Template::World("Row", [](Node&) {});
  Node& list = Root().AddChild("List");
  const auto shown = [&list] {
    std::string marks;
    for (const Node& child : list.Children()) marks += child.IsActive() ? '1' : '0';
    return marks;
  };
  DetachAndReSpawnChild(list, row, 3);
  // The two children that are not needed are hidden and stay in the list, ready for the next call
  // to show again.
  DetachAndReSpawnChild(list, row, 1);
  EXPECT_EQ(shown(), "100");
  DetachAndReSpawnChild(list, row, 4);
  EXPECT_EQ(shown(), "1111");
  DeSpawnAllChild(list);
  EXPECT_EQ(shown(), "0000");
}

TEST_F(ExtensionsTest, EdgesMoveInwardAndPicturesFitTheirView) {
  RectTransform& bar = Ui().AddRect("Bar", place::Fill());
  SetLeft(bar, 100);
  SetRight(bar, 30);
  EXPECT_EQ(bar.Size(), Ui().Size() - Vec2(130, 0));

  Image& icon = AddImage(Ui(), "Icon", place::Sized({1, 1}), "");
  // Hidden first, so that the last check proves that fitting the picture also shows it.
  Hide(icon);
  SetScaleByViewSize(icon, Sprite("scenes/title"), 50);
  const Vec2 size = icon.GetRect().Size() * icon.GetNode().LocalScale();
  EXPECT_FLOAT_EQ(std::max(size.x, size.y), 50);
  EXPECT_TRUE(icon.GetNode().IsActive());
}

TEST_F(ExtensionsTest, AnglesWrapAndTurnsTakeTheShortWay) {
  for (const auto& [angle, wrapped] : {std::pair{370, 10}, {-10, 350}, {360, 0}, {0, 0}}) {
    EXPECT_EQ(Clamp0360(angle), wrapped);
  }
  Node& arrow = Root().AddChild("Arrow");
  TransformUtils::LookAtDirection(arrow, {-1, 1});
  EXPECT_FLOAT_EQ(arrow.Rotation(), 135);
  game.Frames();
  // The target lies at 225 degrees, 90 from the arrow's 135. The speed covers half of that gap in
  // one frame, which gives 180.
  RotateTarget(arrow, Root().AddChild("Target", {-1, -1}), 0.5f / Driver::FRAME);
  EXPECT_NEAR(arrow.Rotation(), 180, 0.01);
}

TEST_F(ExtensionsTest, LinesCrossUnlessParallelAndThrowsHaveTheirSpeed) {
  using GameUtils::GetIntersectionPointCoordinates;
  // The lines meet at (2, 2), beyond the points given, so each pair defines an endless line and
  // not a segment.
  EXPECT_EQ(GetIntersectionPointCoordinates({0, 0}, {1, 1}, {0, 4}, {1, 3}), Vec2(2, 2));
  EXPECT_EQ(GetIntersectionPointCoordinates({0, 0}, {1, 1}, {0, 1}, {1, 2}), std::nullopt);
  EXPECT_FLOAT_EQ(GameUtils::GetStartVo({0, 0}, {12, 0}, 2, 4, 4), 5);
}

}  // namespace
