/// Tables with one entry for each member of a described enumeration. Include this in .cpp files
/// only.
#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/json/json_record.h"

/// The members, in the order they are declared.
template <class Enum>
constexpr auto MembersOf() {
  return []<template <class...> class List, class... Member>(List<Member...>) {
    return std::array{Enum{Member::value}...};
  }(boost::describe::describe_enumerators<Enum>());
}

template <class Enum>
const char* MemberName(Enum member) {
  return boost::describe::enum_to_string(member, "");
}

/// Reads an object that has every member's name as a key and no others, into entries that are made
/// by `make(member, value)` and stand in the members' order. Throws `JsonError`.
template <class Enum, class Value>
auto ReadEnumTable(const Json& json, auto make) {
  std::map<std::string, Value> values;
  ReadJson(json, values, JsonMode::Strict);

  std::vector<decltype(make(Enum(), Value()))> entries;
  for (const Enum member : MembersOf<Enum>()) {
    const auto value = values.extract(MemberName(member));
    if (!value) throw JsonError("is missing", MemberName(member));
    entries.push_back(make(member, value.mapped()));
  }
  if (!values.empty()) throw JsonError("unknown field", values.begin()->first);
  return entries;
}
