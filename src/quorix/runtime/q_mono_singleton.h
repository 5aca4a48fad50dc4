/// A component of which a run has one, on the "Quorix" object unless a scene brought it first. A
/// second one removes itself.
#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scenes.h"
#include "quorix/runtime/q_game_obj.h"

namespace quorix {

template <class T>
class QMonoSingleton : public Component {
 public:
  static T& Instance() {
    const Ref<T> instance = PerRun<Slot>().instance;
    return instance ? *instance : QGameObj::AddIfNotExist<T>();
  }

 protected:
  void Awake() override {
    Ref<T>& instance = PerRun<Slot>().instance;
    if (instance) return Remove();
    instance = static_cast<T*>(this);
    Scenes::Keep(GetNode());
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

}  // namespace quorix
