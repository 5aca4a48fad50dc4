/*
 * Records the hooks that components receive and compares the record with the expected order.
 * Witness appends its name and the hook's name to the fixture's story, then runs whatever the test
 * stored for that hook, so a test can hide, destroy or throw in the middle of a hook. Told() hands
 * over the story and empties it, which confines the next expectation to what happened since. The
 * later tests use the same record to follow handles, scene loads and restarts.
 */
#include "engine/core/time.h"
#include "support/scene_test.h"

using testing::ElementsAre;

namespace {

using Story = std::vector<std::string>;

/// Tells every hook it gets, and lets a test act inside one.
class Witness : public Component {
 public:
  Witness(Story& story, std::string name) : _story(story), _name(std::move(name)) {}
  // Keyed by the bare hook name, such as "Enable" or "Late", without the witness's own name.
  std::map<std::string, std::function<void()>> inside;

 private:
  void Awake() override { Tell("Awake"); }
  void OnEnable() override { Tell("Enable"); }
  void Start() override { Tell("Start"); }
  void Update() override { Tell("Update"); }
  void LateUpdate() override { Tell("Late"); }
  void OnDisable() override { Tell("Disable"); }
  void OnDestroy() override { Tell("Destroy"); }
  void OnApplicationPause(bool isPaused) override { Tell(isPaused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Tell("Quit"); }

  void Tell(const std::string& hook) {
    // Recorded before the stored action runs, so a hook that throws or destroys its object still
    // leaves its entry.
    _story.push_back(_name + hook);
    // The lookup comes first because operator[] would insert an empty function, and calling that
    // throws.
    if (inside.contains(hook)) inside[hook]();
  }

  Story& _story;
  std::string _name;
};

class LifeCycleTest : public SceneTest {
 protected:
  Witness& AddWitness(Node& parent, const std::string& name) {
    return parent.AddChild(name).Add<Witness>(story, name);
  }
  Story Told() { return std::exchange(story, {}); }

  Story story;
};

TEST_F(LifeCycleTest, HooksRunInOrderAndOnlyEnableRepeats) {
  Node& node = AddWitness(Root(), "").GetNode();
  game.Frames();
  EXPECT_THAT(Told(), ElementsAre("Awake", "Enable", "Start", "Update", "Late"));

  node.SetActive(false);
  EXPECT_THAT(Told(), ElementsAre("Disable"));
  // These frames pass while the node is hidden. The next Told() covers them too, so a stray Update
  // here would show up there.
  game.Frames();
  node.SetActive(true);
  game.Frames();
  EXPECT_THAT(Told(), ElementsAre("Enable", "Update", "Late"));

  game.Pause();
  game.Resume();
  game.Quit();
  EXPECT_THAT(Told(), ElementsAre("Pause", "Resume", "Quit", "Disable", "Destroy"));
}

TEST_F(LifeCycleTest, ATemplateIsWiredAndPlacedBeforeAnyHookRuns) {
  Vec2 seenAt;
  Template::World("Thing", [&](Node& root) {
    // Awake reads a child that is added one line later, so it must wait until the whole builder
    // has run. The part then stands at {3, 4} + {1, 0} = {4, 4}.
    root.Add<Witness>(story, "").inside["Awake"] = [&] { seenAt = root.Child(0).Position(); };
    root.AddChild("Part", {1, 0});
    EXPECT_TRUE(story.empty());
  }).Instantiate({3, 4}, 0);
  EXPECT_EQ(seenAt, Vec2(4, 4));
}

TEST_F(LifeCycleTest, AnObjectMayDestroyOrHideItselfInsideAnyHook) {
  for (const char* hook : {"Awake", "Enable", "Start", "Update", "Late"}) {
    for (const bool destroys : {false, true}) {
      const Ref<Node> node = Template::World("Thing", [&](Node& root) {
                               root.Add<Witness>(story, "").inside[hook] = [&root, destroys] {
                                 destroys ? root.Destroy() : root.SetActive(false);
                               };
                             }).Instantiate();
      // Two frames give an object that hid or destroyed itself in the first one the chance to be
      // updated wrongly in the second.
      game.Frames(2);
      EXPECT_EQ(!node, destroys) << hook;
      // Counts without emptying the story. Told() below empties it for the next case.
      EXPECT_EQ(std::ranges::count(story, "Enable"), std::ranges::count(story, "Disable")) << hook;
      EXPECT_LE(std::ranges::count(Told(), "Update"), 1) << hook;
    }
  }
}

TEST_F(LifeCycleTest, AFailingHookIsLoggedByNameAndTheFrameGoesOn) {
  AddWitness(Root(), "Lantern").inside["Update"] = [] { throw std::runtime_error("no oil"); };
  AddWitness(Root(), "Other");
  game.Frames();
  EXPECT_THAT(story, testing::Contains("OtherUpdate"));
  EXPECT_EQ(log.Count("Lantern: no oil"), 1);
  log.Clear();
}

TEST_F(LifeCycleTest, HandlesEmptyWithTheirObjectAndTellPooledLivesApart) {
  Witness& witness = AddWitness(Root().AddChild("Parent"), "");
  const Ref<Witness> handle = witness;
  // Stands for one period of activity, while the Ref stands for the object. The checks below show
  // that it outlasts the hiding and turns false once the node is shown again.
  const LifeRef<Witness> life = &witness;

  witness.GetNode().SetActive(false);
  EXPECT_TRUE(life);
  witness.GetNode().SetActive(true);
  EXPECT_FALSE(life);
  EXPECT_TRUE(handle);

  Root().Find("Parent")->Destroy();
  game.Frames();
  // A new object of the same type must not bring the old handle back to life.
  AddWitness(Root(), "Successor");
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Name(), std::logic_error);
}

TEST_F(LifeCycleTest, LoadingASceneDestroysAllButTheKeptObjects) {
  const Ref<Witness> kept = AddWitness(Root(), "Kept");
  const Ref<Witness> lost = AddWitness(Root(), "Lost");
  Scenes::Keep(kept->GetNode());
  Scenes::Register("Broken", [](Node&) { throw std::runtime_error("no art"); });
  Scenes::Register("Next", [this](Node& root) { AddWitness(root, "New"); });

  const auto broken = Scenes::LoadAsync("Broken");
  game.Frames();
  EXPECT_EQ(broken.Error(), "no art");
  // A builder that throws leaves the running scene in place.
  EXPECT_TRUE(lost);

  const auto next = Scenes::LoadAsync("Next");
  game.Frames();
  EXPECT_TRUE(next.Succeeded());
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_TRUE(kept && !lost);
  // The old objects are gone before the new ones awake, and the kept one has no entry among these
  // last four. "NewStart" is not there yet, because the frame that loads a scene ends before its
  // objects start.
  EXPECT_THAT(Story(story.end() - 4, story.end()),
              ElementsAre("LostDisable", "LostDestroy", "NewAwake", "NewEnable"));
}

TEST_F(LifeCycleTest, LoadTimeHooksFrameTheFirstSceneAndARestartBeginsAfresh) {
  struct Counter {
    int value = 0;
  };
  PerRun<Counter>().value = 5;
  Time::SetScale(0);
  game.options.setUp = [this](Runtime& run) {
    // Registered in the reverse of the expected order, so the order seen can come only from the
    // stages.
    run.AddLoadHook(LoadStage::AfterFirstScene, [this] { story.push_back("after"); });
    run.AddLoadHook(LoadStage::BeforeFirstScene, [this] { story.push_back("before"); });
    run.AddLoadHook(LoadStage::BeforeSplash, [this] { story.push_back("splash"); });
    Scenes::Register("TestScene", [this](Node& root) { AddWitness(root, ""); });
  };
  game.Restart();
  EXPECT_THAT(story, ElementsAre("splash", "before", "Awake", "Enable", "after"));
  // The 5 and the time scale of 0 set above belong to the earlier run and must not survive the
  // restart.
  EXPECT_EQ(PerRun<Counter>().value, 0);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
