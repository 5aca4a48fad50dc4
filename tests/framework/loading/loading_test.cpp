/*
 * Checks the loading layer from template references up to whole scenes. Requests are made first, a
 * frame is run to let them finish, and then handles or callback answers are read. What is already
 * cached answers inside the call itself, and the tests show this by running no frame before they
 * look.
 */
#include <set>

#include "framework/framework_services_test.h"
#include "framework/loading/addressable_manager.h"
#include "framework/loading/atlas_loader.h"
#include "framework/loading/scene_loader.h"

namespace {

// An empty component is enough here: the "lamp" template carries it and "rock" does not, so a
// typed reference can tell them apart.
struct Lamp : Component {};
using LampReference = ComponentReference<Lamp>;

class LoadingTest : public FrameworkServicesTest {
 protected:
  void SetUpRun(Runtime& run) override {
    FrameworkServicesTest::SetUpRun(run);
    Assets::AddTemplate("lamp", Template::World("Lamp", [](Node& node) { node.Add<Lamp>(); }));
    Assets::AddTemplate("rock", Template::World("Rock", [](Node&) {}));
  }
};

TEST_F(LoadingTest, ComponentReferenceTellsAMissingTemplateFromAMissingComponent) {
  const auto lamp = LampReference("lamp").LoadAssetAsync();
  const auto rock = LampReference("rock").LoadAssetAsync();
  const auto nothing = LampReference("nothing").LoadAssetAsync();
  game.Frames();
  EXPECT_TRUE(lamp.Result());
  // The template itself loaded, so the handle succeeds with an empty result; a template that does
  // not exist gives an error instead.
  EXPECT_TRUE(rock.Succeeded());
  EXPECT_FALSE(rock.Result());
  EXPECT_EQ(nothing.Error(), "Opera Result Null");
}

TEST_F(LoadingTest, InstanceIsPlacedAndDestroyedOnRelease) {
  auto placed = LampReference("lamp").InstantiateAsync({2, 3}, 0);
  const auto nested = LampReference("lamp").InstantiateAsync(Ui());
  game.Frames();
  // The Ref turns false once its component is destroyed, which is how the release is seen below.
  const Ref<Lamp> lamp = placed.Result();
  EXPECT_EQ(lamp->GetNode().Position(), Vec2(2, 3));
  EXPECT_EQ(nested.Result()->GetNode().Parent(), &Ui());

  LampReference::ReleaseInstance(placed);
  game.Frames();
  EXPECT_FALSE(lamp);
}

TEST_F(LoadingTest, ManagerAnswersFromItsCacheAtOnce) {
  std::vector<std::string> answers;
  const auto note = [&](const Template& loaded) { answers.push_back(loaded ? loaded.Name() : ""); };
  const auto askForAll = [&] {
    AddressableManager& manager = AddressableManager::Instance();
    manager.LoadTemplateAndCache(AssetReference("rock"), note);
    manager.LoadTemplateAndCache(AssetReference("nothing"), note);
    manager.LoadComponentAndCache(LampReference("lamp"), note);
    manager.LoadAssetAsync<Template>(AssetReference("rock"), note);
  };
  askForAll();
  game.Frames();
  askForAll();
  // The first round gives four answers after the frame. The second is read without a frame, so it
  // adds only the cached "Rock" and "Lamp"; the missing template and the uncached load have not
  // answered yet.
  EXPECT_THAT(answers, testing::ElementsAre("Rock", "", "Lamp", "Rock", "Rock", "Lamp"));
}

TEST_F(LoadingTest, AtlasRequestsShareOneLoadAndAreAnsweredInOrder) {
  Spawn<AtlasLoader>();
  std::string order;
  std::set<const SpriteAtlas*> atlases;
  const auto request = [&](char name) {
    // The name is captured by value because the callback can run after request has returned and
    // its parameter is gone.
    SpriteAtlas::Request("age_icons", [&, name](const SpriteAtlas& atlas) {
      EXPECT_FALSE(atlas.sprites.empty());
      order += name;
      atlases.insert(&atlas);
    });
  };
  request('a');
  request('b');
  game.Frames();
  // The atlas is loaded by now, so this request is answered before it returns.
  request('c');
  EXPECT_EQ(order, "abc");
  EXPECT_EQ(atlases.size(), 1);
}

TEST_F(LoadingTest, SceneLoaderReplacesItsSceneAndLoadsAMapOnce) {
  int builds = 0;
  for (const char* name : {"Map01", "Map02", "Cave"}) {
    Scenes::Register(name, [&](Node&) { ++builds; });
  }
  SceneLoader& loader = SceneLoader::Instance();
  // Map 2 is asked for twice but built once, so three requests make two builds, and loading it
  // removes map 1.
  for (const int map : {1, 2, 2}) {
    loader.LoadMapSceneAsync(map);
    game.Frames();
  }
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(Scenes::ActiveName(), "Map02");
  EXPECT_EQ(Scenes::Find("Map01"), nullptr);

  loader.LoadAdditiveSceneAsync("Cave");
  EXPECT_FALSE(loader.IsSceneLoaded());
  game.Frames();
  loader.UnloadAdditiveScene("Map02");
  EXPECT_TRUE(loader.IsSceneLoaded());
  loader.UnloadAdditiveScene("Cave");
  // No scene is registered for map 9, so this load ends in the logged failure.
  loader.LoadMapSceneAsync(9);
  game.Frames();
  EXPECT_EQ(Scenes::Find("Cave"), nullptr);
  EXPECT_EQ(log.Count("Failed to load scene at address"), 1);
}

}  // namespace
