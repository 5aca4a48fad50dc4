/// Models that are made together when a scene starts. A model derives from `BaseModelOf<Itself>`
/// and is listed on the scene's `ModelContainer`, which makes it, registers it and executes it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "platform/log.h"

class ISingletonRegister {
 public:
  virtual ~ISingletonRegister() = default;
  virtual void SetInstance(ISingletonRegister* instance) = 0;
};

class IExecuteOnStartModel {
 public:
  virtual ~IExecuteOnStartModel() = default;
  virtual void Execute() = 0;
};

class BaseModel : public Object, public ISingletonRegister, public IExecuteOnStartModel {};

template <class T>
class BaseModelOf : public BaseModel {
 public:
  /// Logs an error and gives null while none is registered.
  static T* Instance() {
    T* instance = PerRun<Registered>().instance.Get();
    if (!instance) Log::Error("Null instance of {} - Init on start game", TypeName<T>());
    return instance;
  }

  void SetInstance(ISingletonRegister* instance) override {
    PerRun<Registered>().instance = dynamic_cast<T*>(instance);
  }

 private:
  struct Registered {
    Ref<T> instance;
  };
};

class ModelContainer : public Component {
 public:
  /// Models are made in the order they were listed, and last for the run.
  template <std::derived_from<BaseModel> T>
  void List() {
    _factories.push_back([] { return std::make_unique<T>(); });
  }

 private:
  void Awake() override;

  std::vector<std::function<std::unique_ptr<BaseModel>()>> _factories;
};
