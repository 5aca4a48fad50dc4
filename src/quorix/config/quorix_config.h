/// Base of the typed A/B records. A record lists its fields, whose initial values are the defaults,
/// and gets them filled by name from the gateway's answer:
///
///     struct Tuning : quorix::QuorixConfig { int type_wave = 0; };
///     BOOST_DESCRIBE_STRUCT(Tuning, (), (type_wave))
///
/// Until this run's answer has come, the one stored by an earlier run serves.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <memory>
#include <string>
#include <typeindex>

#include "quorix/config/config_field.h"
#include "quorix/runtime/exec_state.h"
#include "quorix/utils/q_event.h"

namespace quorix {

class QuorixConfig {
 public:
  /// Ask each time instead of keeping the record: an update makes a fresh one. A change made to
  /// it lasts until then and is never stored.
  template <std::derived_from<QuorixConfig> T>
  static T& Instance() {
    return static_cast<T&>(Cached(typeid(T), &Make<T>));
  }

  static ExecState UpdateFromNet();
  /// Raised on the main thread after a successful update.
  static QEvent& OnUpdateFromNet();
  /// Asks the gateway; blocks, and swallows its failures.
  static void RunUpdateFromNet();

  static std::string RunningAbTesting();
  /// The values under test, as "a:1_b:x".
  static std::string AbTestingString();

 private:
  template <class T>
  static std::shared_ptr<QuorixConfig> Make() {
    namespace describe = boost::describe;
    const auto record = std::make_shared<T>();
    boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_public>>([&](auto field) {
      Fill({field.name, &(*record.*field.pointer)});
    });
    return record;
  }

  static QuorixConfig& Cached(std::type_index type, std::shared_ptr<QuorixConfig> (*make)());
  static void Fill(const ConfigField& field);
};

}  // namespace quorix
