#pragma once

#include <boost/describe/enum_to_string.hpp>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/numbers/decimal_text.h"

/// One named value of an analytics event, held as the text that is sent: `{"level", 3}`,
/// `{"type", SkillType::Stun}`. An enum must be described, since it is sent by its member's name.
struct EventParameter {
  template <class T>
  EventParameter(std::string key, const T& value) : name(std::move(key)), text(TextOf(value)) {}

  std::string name;
  /// Nothing for a null value, which is left out of the event.
  std::optional<std::string> text;

 private:
  template <class T>
  static std::optional<std::string> TextOf(const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
      return std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
      return boost::describe::enum_to_string(value, "");
    } else if constexpr (std::integral<T>) {
      return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
      return DecimalText(value, std::same_as<T, float> ? FLOAT_DIGITS : DOUBLE_DIGITS);
    } else {
      return std::optional<std::string>(value);
    }
  }
};

using EventParameters = std::vector<EventParameter>;
