/*
 * Checks how scene singletons and models come into being and when their static accessors start to
 * return them. Both helper types call Instance() from inside their own start-up hook and keep the
 * result, which shows that registration comes before the hook.
 */
#include "framework/singletons/model_container.h"
#include "framework/singletons/mono_singleton.h"
#include "support/scene_test.h"

namespace {

struct Keeper : MonoSingleton<Keeper> {
  Keeper* seenInAwake = nullptr;
  void Awake() override { seenInAwake = &Instance(); }
};

struct Tally : BaseModelOf<Tally> {
  bool wasRegisteredFirst = false;
  void Execute() override { wasRegisteredFirst = Instance() == this; }
};

using SingletonsTest = SceneTest;

TEST_F(SingletonsTest, MissingSceneSingletonIsMadeOnceAndAgainAfterItIsDestroyed) {
  EXPECT_EQ(Keeper::Existing(), nullptr);
  const Ref<Keeper> first = Keeper::Instance();
  EXPECT_EQ(first->Name(), "Keeper Singleton");
  EXPECT_EQ(first->seenInAwake, &Keeper::Instance());
  EXPECT_EQ(log.Count("Dont has InstanceOf Keeper class"), 1);

  first->GetNode().Destroy();
  game.Frames();
  // The destroyed keeper must not be returned, so a second one is made and logged, and it is the
  // only one in the scene.
  Keeper::Instance();
  EXPECT_EQ(Root().GetAllInChildren<Keeper>().size(), 1);
  EXPECT_EQ(log.Count("Dont has InstanceOf Keeper class"), 2);
}

TEST_F(SingletonsTest, InactiveOneInTheSceneIsUsed) {
  Keeper& placed = Spawn<Keeper>([](Keeper& keeper) { keeper.GetNode().SetActive(false); });
  EXPECT_EQ(&Keeper::Instance(), &placed);
}

TEST_F(SingletonsTest, ContainerRegistersAModelBeforeExecutingIt) {
  // Asking for a model does not create it, unlike a scene singleton: the result is null and a
  // message is logged.
  EXPECT_EQ(Tally::Instance(), nullptr);
  EXPECT_EQ(log.Count("Null instance of Tally - Init on start game"), 1);
  Spawn<ModelContainer>([](ModelContainer& container) { container.List<Tally>(); });
  ASSERT_NE(Tally::Instance(), nullptr);
  EXPECT_TRUE(Tally::Instance()->wasRegisteredFirst);
}

}  // namespace
