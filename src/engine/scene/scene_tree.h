/// Owns the nodes of a run and calls their components' hooks as the frame goes by. Nothing is
/// freed before the frame's destruction phase, so a hook may destroy whatever it likes, itself
/// included.
#pragma once

#include <vector>

#include "engine/scene/node.h"

class SceneTree {
 public:
  SceneTree();

  /// Its children are the loaded scenes and the holder of the kept objects.
  Node& Root() { return _root; }

  void RunStarts();
  void RunUpdates();
  void RunAnimations();
  void RunLateUpdates();
  void DestroyDoomed();
  void DestroyAll();

  void AnnounceFocus(bool hasFocus);
  void AnnouncePause(bool isPaused);
  void AnnounceQuit();

  void Enlist(Component& component);
  void Doom(Node& node) { _doomedNodes.emplace_back(node); }
  void Doom(Component& component) { _doomedComponents.emplace_back(component); }

 private:
  /// The enabled components that use one frame hook, in the order they were enabled.
  struct HookList {
    Component::FrameHook flag;
    void (Component::*hook)();
    std::vector<Ref<Component>> components;
  };

  static void Run(HookList& list);
  static void Retire(Component& component);
  static void Destroy(Node& node);
  static void Destroy(Component& component);
  template <class Hook>
  void Announce(Hook hook);

  Node _root{"Root"};
  HookList _updates{Component::UPDATE, &Component::Update};
  HookList _animations{Component::ANIMATE, &Component::Animate};
  HookList _lateUpdates{Component::LATE_UPDATE, &Component::LateUpdate};
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
};
