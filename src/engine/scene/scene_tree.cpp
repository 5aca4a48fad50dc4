/*
 * Runs component hooks phase by phase and frees doomed objects. Enlist puts a component on the
 * start list and on the list of each frame hook it uses; the Run functions walk those lists, and
 * DestroyDoomed empties the doomed ones. Entries are handles that are checked before use, since
 * their component may be gone by then. Hooks may enlist more during a walk, so the walks go by
 * index and read the size afresh.
 */
#include "engine/scene/scene_tree.h"

#include <utility>

#include "engine/core/guarded.h"

SceneTree::SceneTree() { _root._isActiveInHierarchy = true; }

void SceneTree::Enlist(Component& component) {
  if (!component._hasStarted) _unstarted.emplace_back(component);
  for (HookList* list : {&_updates, &_animations, &_lateUpdates}) {
    // An idle hook needs no entry, and a listed one must not get a second, or it would run twice a
    // frame.
    if ((component._idleHooks | component._listedHooks) & list->flag) continue;
    component._listedHooks |= list->flag;
    list->components.emplace_back(component);
  }
}

void SceneTree::RunStarts() {
  // A start may enable further components; they start in this same pass.
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    // A component that is not live here leaves with the clear below and must be enlisted again to
    // start.
    if (!component || !component->_isLive || component->_hasStarted) continue;
    // Set before the call, so that a component enabled again inside its own start is not queued
    // for another.
    component->_hasStarted = true;
    Guarded(component->Name(), [component] { component->Start(); });
  }
  _unstarted.clear();
}

void SceneTree::RunUpdates() { Run(_updates); }
void SceneTree::RunAnimations() { Run(_animations); }
void SceneTree::RunLateUpdates() { Run(_lateUpdates); }

void SceneTree::Run(HookList& list) {
  for (std::size_t i = 0; i < list.components.size(); ++i) {
    Component* component = list.components[i].Get();
    if (!component || !component->_isLive) continue;
    // The later hooks need no start, so that what appears in a frame is posed and laid out in it.
    if (list.flag == Component::UPDATE && !component->_hasStarted) continue;
    try {
      (component->*list.hook)();
    } catch (...) {
      LogCurrentException(component->Name());
    }
  }
  // Swept after the walk, so that indexes hold during it. Clearing the flag lets Enlist add the
  // component again; one disabled and enabled again before the sweep keeps its old place.
  std::erase_if(list.components, [&list](const Ref<Component>& entry) {
    Component* component = entry.Get();
    if (!component) return true;
    if (component->_isLive && !(component->_idleHooks & list.flag)) return false;
    component->_listedHooks &= ~list.flag;
    return true;
  });
}

void SceneTree::DestroyDoomed() {
  // A farewell may doom more objects. They land in the emptied lists and are taken in the next
  // round.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) Destroy(*component);
    }
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      if (node) Destroy(*node);
    }
  }
}

void SceneTree::DestroyAll() {
  // The kept objects come first in the tree and go last. What a farewell creates goes too.
  while (_root.ChildCount() > 0) Destroy(_root.Child(_root.ChildCount() - 1));
}

void SceneTree::Retire(Component& component) {
  // Lets OnDestroy run once at most, even for a component that is doomed itself and also lies
  // below a doomed node.
  if (component._isDestroyed) return;
  component._isDestroyed = true;
  component.Refresh();
  if (component._isAwake) Guarded(component.Name(), [&component] { component.OnDestroy(); });
}

void SceneTree::Destroy(Node& node) {
  node._isDestroyed = true;
  node.RefreshActive();
  for (Component* component : node.GetAllInChildren<Component>()) Retire(*component);
  // The returned owner is dropped at once, which frees the node and all below it. Every component
  // has had its farewell by then, with the tree still whole around it.
  if (node.Parent()) node.Unlink();
}

void SceneTree::Destroy(Component& component) {
  Retire(component);
  std::erase_if(component.GetNode()._components,
                [&component](const auto& entry) { return entry.get() == &component; });
}

template <class Hook>
void SceneTree::Announce(Hook hook) {
  // Gathered before the first call, so hooks may change the tree; an earlier hook may have
  // switched a later component off, hence the check.
  for (Component* component : _root.GetAllInChildren<Component>(Search::ActiveOnly)) {
    if (component->_isLive) Guarded(component->Name(), [&] { hook(*component); });
  }
}

void SceneTree::AnnounceFocus(bool hasFocus) {
  Announce([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void SceneTree::AnnouncePause(bool isPaused) {
  Announce([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void SceneTree::AnnounceQuit() {
  Announce([](Component& component) { component.OnApplicationQuit(); });
}
