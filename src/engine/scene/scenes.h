/// Scenes: named recipes for everything on the screen. Loading one destroys every object that is
/// not marked to be kept. Scenes change in the destruction phase of a frame, never inside a hook.
#pragma once

#include <functional>
#include <string>

#include "engine/assets/operation.h"
#include "engine/scene/node.h"

enum class SceneMode { Single, Additive };

class Scenes {
 public:
  /// `build` fills the scene's root, which is still outside the tree.
  static void Register(std::string name, std::function<void(Node& root)> build);

  /// Yields the scene's root. Fails for an unknown name or a recipe that throws, and then leaves
  /// the present scene as it is.
  static Operation<Ref<Node>> LoadAsync(std::string name, SceneMode mode = SceneMode::Single);
  static Operation<bool> UnloadAsync(std::string name);

  /// The scene that takes new objects without a parent. Before the first scene, and after the
  /// active one is unloaded, that is the holder of the kept objects.
  static Node& ActiveRoot();
  static const std::string& ActiveName();
  /// False when no such scene is loaded.
  static bool SetActive(std::string_view name);

  /// Lets the node and all below it outlive every scene.
  static void Keep(Node& node);

  /// These search all scenes and the kept objects, inactive ones included.
  static Node* Find(std::string_view name) { return TreeRoot().Find(name); }
  template <class T>
  static T* Find() {
    return TreeRoot().GetInChildren<T>();
  }
  static Node& TreeRoot();

 private:
  friend class Runtime;

  /// Throws what the recipe throws.
  static Node& Load(const std::string& name, SceneMode mode);
  static void ApplyPendingChanges();
};
