/// The JSON of a list, wrapped in an object under "Items". Include this in .cpp files only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_record.h"

namespace JsonHelper {

template <class T>
struct Wrapper {
  std::vector<T> Items;

  BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
};

template <class T>
std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
  constexpr int INDENT = 4;
  const Json json = ::ToJson(Wrapper<T>{items});
  return prettyPrint ? json.dump(INDENT) : DumpJson(json);
}

/// Throws `JsonError`.
template <class T>
std::vector<T> FromJson(std::string_view text) {
  Wrapper<T> wrapper;
  ReadJson(ParseJson(text), wrapper);
  return wrapper.Items;
}

}  // namespace JsonHelper
