/// The SDK's JSON texts. What is constructed follows from the asked type alone: a type name in the
/// text is an unknown field like any other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_record.h"
#include "quorix/utils/q_sdk_exception.h"
#include "quorix/utils/q_time.h"

template <>
struct JsonCodec<quorix::DateTime> {
  static Json Write(const quorix::DateTime& time) { return time.ToString(); }
  static void Read(const Json& json, quorix::DateTime& time) {
    time = quorix::DateTime::Parse(json.get<std::string>());
  }
};

namespace quorix {

class JsonUtil {
 public:
  template <class T>
  static std::string ToJson(const T& value) {
    return DumpJson(::ToJson(value));
  }

  /// Throws a `std::runtime_error` for a text that is no `T`.
  template <class T>
  static T FromJson(std::string_view text) {
    T value{};
    ReadJson(ParseJson(text), value);
    return value;
  }

  template <class T>
  static std::optional<T> TryFromJson(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    try {
      return std::make_optional(FromJson<T>(*text));
    } catch (const std::runtime_error&) {
      return std::nullopt;
    }
  }
};

}  // namespace quorix
