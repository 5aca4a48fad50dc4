/// An untyped event bus by number; prefer `GameSignal`. A listener is a method that takes
/// nothing or one `std::any`.
#pragma once

#include <any>
#include <map>
#include <type_traits>

#include "engine/core/per_run.h"
#include "engine/core/typed_signal.h"

enum class EventID : int {};

class EventManager {
 public:
  template <class Owner, class Method>
  static void AddListener(EventID id, Owner* owner, Method method) {
    TableFor<Owner, Method>()[id].AddListener(owner, method);
  }

  template <class Owner, class Method>
  static void RemoveListener(EventID id, Owner* owner, Method method) {
    auto& table = TableFor<Owner, Method>();
    const auto entry = table.find(id);
    if (entry != table.end()) entry->second.RemoveListener(owner, method);
  }

  /// The listeners that take `param` are called only if the id never had one that takes nothing.
  static void Dispatch(EventID id, const std::any& param = {}) {
    if (PerRun<Events>().contains(id)) {
      PerRun<Events>()[id].Dispatch();
    } else if (PerRun<ParamEvents>().contains(id)) {
      PerRun<ParamEvents>()[id].Dispatch(param);
    }
  }

 private:
  struct Events : std::map<EventID, TypedSignal<>> {};
  struct ParamEvents : std::map<EventID, TypedSignal<const std::any&>> {};

  template <class Owner, class Method>
  static auto& TableFor() {
    return PerRun<std::conditional_t<std::is_invocable_v<Method, Owner*>, Events, ParamEvents>>();
  }
};
