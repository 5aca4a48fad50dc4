/*
 * Checks the burst of icons that flies from a start point to a counter on the screen. Counters are
 * nodes with a DestinationPoint of a given type, and a burst picks its target among those that
 * match. The icons are children of the spawner's node and are hidden when they land, so both their
 * number in flight and their final positions can be read there.
 */
#include "framework/overlays/reward_flight.h"

#include "engine/core/time.h"
#include "support/overlay_test.h"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

class RewardFlightTest : public OverlayTest {
 protected:
  static Node& AddCounter(DestinationType type, Vec2 position) {
    Node& counter = Root().AddChild("Counter", position);
    counter.Add<DestinationPoint>(type);
    return counter;
  }

  static std::vector<Image*> Icons(Search search = Search::ActiveOnly) {
    return ItemMoveToDestinationSpawner::Instance().GetNode().GetAllInChildren<Image>(search);
  }

  void ExpectAllToLandOn(const Node& counter) {
    game.Wait(2);
    EXPECT_THAT(Icons(), IsEmpty());
    // A burst has ten icons, and the landed ones are still found when inactive children are
    // included.
    ASSERT_THAT(Icons(Search::IncludeInactive), SizeIs(10));
    for (const Image* icon : Icons(Search::IncludeInactive)) {
      EXPECT_LT(glm::distance(icon->GetNode().Position(), counter.Position()), 0.001);
    }
    // The burst's own item outlasts its icons, so it gets more time before it has to be gone.
    game.Wait(2);
    EXPECT_THAT(Shown<ItemMoveSpawner>(), IsEmpty());
  }
};

TEST_F(RewardFlightTest, IconsFlyToTheCounterThatWasShownLast) {
  Node& lobby = AddCounter(DestinationType::CoinPoint, {-2, 6});
  Node& popup = AddCounter(DestinationType::CoinPoint, {3, 4});
  // Added last of the three, but of another type, so the coins must ignore it.
  AddCounter(DestinationType::GemPoint, {0, 6});
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Coin, {1, -3});
  EXPECT_LT(glm::distance(Icons().at(0)->GetNode().Position(), Vec2(1, -3)), 0.001);
  ExpectAllToLandOn(popup);

  // With the newer counter hidden, the older one of the same type becomes the target again.
  popup.SetActive(false);
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Coin);
  ExpectAllToLandOn(lobby);
}

TEST_F(RewardFlightTest, WhileTimeStandsStillIconsFlyOnButNoMoreComeOut) {
  AddCounter(DestinationType::BattleCoinPoint, {0, 6});
  Time::SetScale(0);
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Coin, DestinationType::BattleCoinPoint,
                                           {0, 0});
  // New icons come out on scaled time, so the first is alone; its flight runs on real time, and it
  // lands during the next wait.
  game.Wait(0.3);
  EXPECT_THAT(Icons(), SizeIs(1));
  game.Wait(2);
  EXPECT_THAT(Icons(), IsEmpty());

  Time::SetScale(1);
  game.Wait(0.55);  // all the others are out, and none has landed
  EXPECT_THAT(Icons(), SizeIs(9));
}

TEST_F(RewardFlightTest, EachGemIsHeardLandingAndFoodIsNot) {
  AddCounter(DestinationType::GemPoint, {0, 6});
  AddCounter(DestinationType::FoodPoint, {0, -6});
  // A reference to the running count, so the later checks read the current value.
  const int& sounds = CountSounds();
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Food);
  game.Wait(2);
  EXPECT_EQ(sounds, 0);
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Gem);
  game.Wait(2);
  EXPECT_EQ(sounds, 10);
}

TEST_F(RewardFlightTest, ABurstWithoutACounterIsSkipped) {
  AddCounter(DestinationType::GemPoint, {0, 6}).Destroy();
  // Gives the destroyed counter a frame to go before a burst looks for one.
  game.Frames();
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Gem);
  EXPECT_THAT(Shown<ItemMoveSpawner>(), IsEmpty());
}

}  // namespace
