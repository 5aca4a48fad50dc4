/*
 * Checks that inactive clones are handed out again instead of new ones being made. The coin
 * records its position when its enable hook runs, which shows whether a reused clone was placed
 * before or after that hook. Delays are checked with waits that end just short of the deadline and
 * just past it.
 */
#include "framework/pool/kr_pool.h"

#include "engine/core/time.h"
#include "framework/framework_services_test.h"
#include "framework/pool/auto_disable_object.h"

namespace {

struct Coin : Component {
  Vec2 enabledAt;
  void OnEnable() override { enabledAt = GetNode().Position(); }
};

class KRPoolTest : public FrameworkServicesTest {
 protected:
  const Template coin = Template::World("Coin", [](Node& node) {
    node.SetLocalPosition({1, 1});
    node.Add<Coin>();
  });
};

TEST_F(KRPoolTest, OldestFreeCloneIsReusedUnderItsHolder) {
  const std::vector clones{KRPool::Spawn(coin), KRPool::Spawn(coin), KRPool::Spawn(coin)};
  KRPool::DeSpawn(clones[2]);
  // The third clone was freed first, yet the second comes back: the choice goes by age, not by
  // order of release. Plain deactivation is enough to free a clone.
  clones[1]->SetActive(false);
  EXPECT_EQ(KRPool::Spawn(coin), clones[1]);
  EXPECT_TRUE(clones[1]->IsActive());

  const Node& holder = *clones[0]->Parent();
  EXPECT_EQ(holder.Name(), "Coin_Pool");
  EXPECT_EQ(holder.Parent(), &KRPoolers::Instance().GetNode());
  EXPECT_EQ(holder.ChildCount(), 3);

  // Pools are told apart by template, not by name, so this other Coin must survive
  // DeSpawnAll(coin).
  Node* namesake = KRPool::Spawn(Template::World("Coin", [](Node&) {}));
  KRPool::DeSpawnAll(coin);
  for (const Node* clone : clones) EXPECT_FALSE(clone->IsActive());
  EXPECT_TRUE(namesake->IsActive());
}

TEST_F(KRPoolTest, ReusedCloneIsPlacedBeforeItsHooksRun) {
  Node& purse = Root().AddChild("Purse", {5, 0});
  Node* clone = KRPool::Spawn(coin, &purse);
  EXPECT_EQ(clone->LocalPosition(), Vec2(0, 0));

  KRPool::DeSpawn(clone);
  KRPool::Spawn(coin, {2, 3}, 45);
  EXPECT_EQ(clone->Get<Coin>()->enabledAt, Vec2(2, 3));
  EXPECT_EQ(clone->Parent()->Name(), "Coin_Pool");

  KRPool::DeSpawn(clone);
  KRPool::Spawn(coin, &purse);
  EXPECT_EQ(clone->Get<Coin>()->enabledAt, Vec2(5, 0));
  // Spawning under a parent resets the position but keeps the rotation of the previous use.
  EXPECT_EQ(clone->Rotation(), 45);
}

TEST_F(KRPoolTest, TypedSpawnMovesOnlyAReusedCloneAndOnlyAfterItsHooks) {
  Node& purse = Root().AddChild("Purse", {5, 0});
  Coin* clone = KRPool::Spawn<Coin>(coin, &purse);
  // A new clone keeps the template's offset: (5, 0) + (1, 1) = (6, 1).
  EXPECT_EQ(clone->GetNode().Position(), Vec2(6, 1));

  KRPool::DeSpawn(clone);
  EXPECT_EQ(KRPool::Spawn<Coin>(coin, &purse), clone);
  EXPECT_EQ(clone->enabledAt, Vec2(6, 1));
  EXPECT_EQ(clone->GetNode().Position(), Vec2(0, 0));
}

TEST_F(KRPoolTest, DestroyedClonesAndEmptyTemplatesDoNoHarm) {
  Node& purse = Root().AddChild("Purse");
  const Ref<Node> lost = KRPool::Spawn(coin, &purse);
  // The clone dies with its parent before the 0.1 s are up, so the delayed call finds nothing to
  // switch off.
  KRPool::DeSpawn(lost, 0.1f);
  purse.Destroy();
  game.Wait(0.2);
  KRPool::DeSpawn(lost);

  Node* doomed = KRPool::Spawn(coin);
  KRPool::DeSpawn(doomed);
  KRPoolers::Instance().DestroyObject(*doomed);
  EXPECT_NE(KRPool::Spawn(coin), doomed);

  EXPECT_EQ(KRPool::Spawn(Template()), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(KRPoolTest, DelayedDespawnCountsScaledTimeButThePoolersTypedOneRealTime) {
  Node* clone = KRPool::Spawn(coin);
  Coin* typed = KRPool::Spawn<Coin>(coin, {2, 3});
  KRPool::DeSpawn(clone, 1.5f);
  KRPoolers::DeSpawn(typed, 1.5f);
  Time::SetScale(0);
  game.Wait(5);
  EXPECT_FALSE(typed->GetNode().IsActive());
  Time::SetScale(1);
  // The 5 s at scale 0 did not count for this clone; 1.4 s falls short of its 1.5 s and 1.6 s
  // exceeds it.
  game.Wait(1.4);
  EXPECT_TRUE(clone->IsActive());
  game.Wait(0.2);
  EXPECT_FALSE(clone->IsActive());
}

TEST_F(KRPoolTest, AutoDisableCountsRealTimeFromTheEarlierShowing) {
  const auto spark =
      Template::World("Spark", [](Node& node) { node.Add<AutoDisableObject>().showTime = 2; });
  Time::SetScale(0);
  Node* clone = KRPool::Spawn(spark);
  game.Wait(1);
  KRPool::DeSpawn(clone);
  // Showing the clone again at 1 s does not restart the 2 s: it goes off between 1.9 s and 2.1 s,
  // not at 3 s.
  KRPool::Spawn(spark);
  game.Wait(0.9);
  EXPECT_TRUE(clone->IsActive());
  game.Wait(0.2);
  EXPECT_FALSE(clone->IsActive());
}

}  // namespace
