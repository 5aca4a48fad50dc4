/*
 * Keeps scene recipes by name and a queue of scene changes. LoadAsync and UnloadAsync just queue a
 * change and return a pending operation; ApplyPendingChanges runs the queue and settles each
 * operation. Loaded scenes are direct children of the tree's root, beside the node that holds the
 * kept objects.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/scene/scene_tree.h"
#include "platform/log.h"

namespace {

struct SceneState {
  std::map<std::string, std::function<void(Node&)>> recipes;
  std::vector<std::function<void()>> pendingChanges;
  Ref<Node> kept;
  Ref<Node> active;
};

SceneState& State() { return PerRun<SceneState>(); }

Node& KeptRoot() {
  if (!State().kept) {
    State().kept = Scenes::TreeRoot().AddChild("Kept");
    State().kept->SetSiblingIndex(0);
  }
  return *State().kept;
}

Node* LoadedScene(std::string_view name) {
  for (Node& scene : Scenes::TreeRoot().Children()) {
    if (scene.Name() == name) return &scene;
  }
  return nullptr;
}

void DestroyLoadedScenes() {
  // Fetched before the walk, because making the holder adds a child to the very list being walked.
  const Node& kept = KeptRoot();
  for (Node& scene : Scenes::TreeRoot().Children()) {
    if (&scene != &kept) scene.Destroy();
  }
  // Destroy waits for the end of the frame, so this clears the old scenes now, before a new one is
  // attached.
  PerRun<SceneTree>().DestroyDoomed();
}

}  // namespace

void Scenes::Register(std::string name, std::function<void(Node&)> build) {
  State().recipes[std::move(name)] = std::move(build);
}

Node& Scenes::Load(const std::string& name, SceneMode mode) {
  const auto recipe = State().recipes.find(name);
  if (recipe == State().recipes.end()) throw std::runtime_error("there is no scene " + name);
  auto root = std::make_unique<Node>(name);
  // Runs before anything is destroyed, so a recipe that throws costs nothing but the new root.
  recipe->second(*root);

  if (mode == SceneMode::Single) {
    DestroyLoadedScenes();
    // Set before Attach, whose hooks may create objects at the top of the active scene; they would
    // otherwise land among the kept ones. An additive load leaves the active scene as it was.
    State().active = *root;
  }
  return TreeRoot().Attach(std::move(root));
}

Operation<Ref<Node>> Scenes::LoadAsync(std::string name, SceneMode mode) {
  const auto operation = Operation<Ref<Node>>::Pending();
  State().pendingChanges.push_back([operation, name = std::move(name), mode] {
    try {
      operation.Succeed(Load(name, mode));
    } catch (const std::exception& error) {
      Log::Error("Scene {} did not load: {}", name, error.what());
      operation.Fail(error.what());
    }
  });
  return operation;
}

Operation<bool> Scenes::UnloadAsync(std::string name) {
  const auto operation = Operation<bool>::Pending();
  State().pendingChanges.push_back([operation, name = std::move(name)] {
    Node* scene = LoadedScene(name);
    if (!scene) return operation.Fail("the scene " + name + " is not loaded");
    scene->Destroy();
    PerRun<SceneTree>().DestroyDoomed();
    operation.Succeed(true);
  });
  return operation;
}

void Scenes::ApplyPendingChanges() {
  // The queue is emptied first, so a change requested while these run waits for the next call.
  for (const auto& change : std::exchange(State().pendingChanges, {})) change();
}

Node& Scenes::ActiveRoot() { return State().active ? *State().active : KeptRoot(); }

const std::string& Scenes::ActiveName() { return ActiveRoot().Name(); }

bool Scenes::SetActive(std::string_view name) {
  Node* scene = LoadedScene(name);
  if (scene) State().active = scene;
  return scene != nullptr;
}

void Scenes::Keep(Node& node) { node.SetParent(&KeptRoot()); }

Node& Scenes::TreeRoot() { return PerRun<SceneTree>().Root(); }
