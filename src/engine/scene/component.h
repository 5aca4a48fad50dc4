/// A piece of behaviour on a node. A subclass overrides the hooks it needs; the engine calls
/// them, and logs what they throw.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

class Node;
class RectTransform;

class Component : public Object {
 public:
  /// The node this component sits on. Not yet set in the constructor.
  Node& GetNode() const { return *_node; }
  /// The same node as a rectangle of the interface; throws when it is none.
  RectTransform& GetRect() const;
  const std::string& Name() const;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return _isLive; }

  /// On an inactive node this logs an error and starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Takes this component off its node at the end of the frame.
  void Remove();

 private:
  /// Once, when the node is first active.
  virtual void Awake() {}
  /// At once, inside the call that changes the active state.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  /// Once, if `Awake` has run.
  virtual void OnDestroy() {}

  // The frame's hooks, in order. One that is not overridden notes so and is not called again.
  virtual void Update() { _idleHooks |= UPDATE; }
  /// After routines and tweens: rigs, clips and particles move here.
  virtual void Animate() { _idleHooks |= ANIMATE; }
  virtual void LateUpdate() { _idleHooks |= LATE_UPDATE; }

  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

  friend class Node;
  friend class SceneTree;
  friend class RoutineScheduler;
  enum FrameHook : unsigned { UPDATE = 1, ANIMATE = 2, LATE_UPDATE = 4 };

  /// Runs the hooks that bring this component in line with its node's active state.
  void Refresh();
  void Adopt(RoutineHandle routine);

  Node* _node = nullptr;
  std::vector<RoutineHandle> _routines;
  unsigned _idleHooks = 0;
  unsigned _listedHooks = 0;
  bool _isEnabled = true;
  bool _isAwake = false;
  bool _isLive = false;
  bool _hasStarted = false;
  bool _isDestroyed = false;
};
