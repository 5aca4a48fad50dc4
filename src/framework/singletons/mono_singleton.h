/// A component of which the scenes hold one. `Instance` finds it, on an inactive node too, or makes
/// one with default settings in the active scene.
///
/// Before the first scene a new one lands among the kept objects, where it hides the one that a
/// scene brings later. So do not ask for a scene's own singleton from a load-time hook, nor from
/// the recipe of that scene.
#pragma once

#include <memory>

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"

template <class T>
class MonoSingleton : public Component {
 public:
  static T& Instance() {
    Ref<T>& instance = PerRun<Cache>().instance;
    if (instance) return *instance;

    Log::Info("Dont has InstanceOf {} class", TypeName<T>());
    instance = Scenes::Find<T>();
    if (!instance) {
      // Remembered before it is attached, since its own hooks may ask for it.
      auto node = std::make_unique<Node>(TypeName<T>() + " Singleton");
      instance = node->template Add<T>();
      Scenes::ActiveRoot().Attach(std::move(node));
    }
    return *instance;
  }

  /// Null when there is none; never makes one.
  static T* Existing() {
    Ref<T>& instance = PerRun<Cache>().instance;
    if (!instance) instance = Scenes::Find<T>();
    return instance.Get();
  }

 private:
  struct Cache {
    Ref<T> instance;
  };
};
