/// The ordered list of the classes that implement each of the SDK's plug-in interfaces: start-up
/// steps, and the services run at stop and continue. Main thread only.
#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/type_name.h"
#include "quorix/runtime/q_game_obj.h"
#include "quorix/utils/q_sdk_exception.h"
#include "quorix/utils/quorix_log.h"

namespace quorix {

class QGenerics {
 public:
  template <class Interface, std::derived_from<Interface> T>
  static void Register() {
    PerRun<Makers<Interface>>().push_back(
        []() -> std::shared_ptr<Interface> { return GetInstance<T>(); });
  }

  /// One instance of each registered class, in order. A class that cannot be made is skipped.
  template <class Interface>
  static std::vector<std::shared_ptr<Interface>> GetInstances() {
    std::vector<std::shared_ptr<Interface>> instances;
    for (const auto make : PerRun<Makers<Interface>>()) {
      try {
        instances.push_back(make());
      } catch (const std::exception& error) {
        CoreLogger::Instance().Warning(error.what());
      }
    }
    return instances;
  }

  /// A component lives on the "Quorix" object and a singleton in the run; any other class is new.
  template <class T>
  static std::shared_ptr<T> GetInstance() {
    if constexpr (!std::default_initializable<T>) {
      throw QSdkException("Failed to created instance of type: " + TypeName(typeid(T)));
    } else if constexpr (std::derived_from<T, Component>) {
      return Borrowed(QGameObj::AddIfNotExist<T>());
    } else if constexpr (std::derived_from<T, QSingleton<T>>) {
      return Borrowed(T::Instance());
    } else {
      return std::make_shared<T>();
    }
  }

 private:
  template <class Interface>
  using Makers = std::vector<std::shared_ptr<Interface> (*)()>;

  template <class T>
  static std::shared_ptr<T> Borrowed(T& instance) {
    return std::shared_ptr<T>(&instance, [](T*) {});
  }
};

}  // namespace quorix
