/*
 * Brings a component's hooks in line with the state of its node. `Refresh` compares the wanted
 * state with `_isAwake` and `_isLive` and runs hooks only for the difference, so calling it again
 * is harmless. Routines end when the node turns inactive, but go on when the component is merely
 * disabled.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/core/guarded.h"
#include "engine/core/per_run.h"
#include "engine/routines/routine_scheduler.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_tree.h"
#include "platform/log.h"

RectTransform& Component::GetRect() const {
  RectTransform* rect = _node->AsRect();
  if (!rect) throw std::logic_error(Name() + " is no rectangle");
  return *rect;
}

const std::string& Component::Name() const { return _node->Name(); }

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_node->IsActiveInHierarchy() || _isDestroyed) {
    Log::Error("A routine cannot start on the inactive object {}", Name());
    return {};
  }
  return PerRun<RoutineScheduler>().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() {
  while (!_routines.empty()) {
    const RoutineHandle routine = _routines.back();
    // Taken off the list before it is stopped, since destroying its frames runs destructors that
    // may come back here.
    _routines.pop_back();
    routine.Stop();
  }
}

void Component::Adopt(RoutineHandle routine) {
  // Ended routines are cleared out at each start, which keeps the list from growing without end.
  std::erase_if(_routines, [](const RoutineHandle& old) { return !old.IsRunning(); });
  _routines.push_back(routine);
}

void Component::Remove() { PerRun<SceneTree>().Doom(*this); }

// Each hook may change the state again, so every step looks anew.
void Component::Refresh() {
  const auto isActive = [this] { return _node->IsActiveInHierarchy() && !_isDestroyed; };
  if (!isActive()) StopAllRoutines();
  if (isActive() && !_isAwake) {
    _isAwake = true;
    Guarded(Name(), [this] { Awake(); });
  }

  if (_isLive == (isActive() && _isEnabled)) return;
  // Flips before the hook runs. If `OnEnable` calls `SetEnabled(false)`, the nested `Refresh` sees
  // a live component and runs `OnDisable` before `OnEnable` has returned.
  _isLive = !_isLive;
  if (_isLive) {
    PerRun<SceneTree>().Enlist(*this);
    Guarded(Name(), [this] { OnEnable(); });
  } else {
    Guarded(Name(), [this] { OnDisable(); });
  }
}
