/// JSON for records. A record lists its fields once, with BOOST_DESCRIBE_STRUCT or
/// BOOST_DESCRIBE_CLASS, and is written and read by that list, the fields of its bases first.
/// Fields may be flags, numbers, enums, texts, records, vectors, arrays, optionals, maps keyed by
/// text, `Json` itself, or anything with a `JsonCodec`. Include this in .cpp files only.
#pragma once

#include <fmt/format.h>

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/json/json_scalars.h"
#include "platform/json/json_text.h"
#include "platform/startup_error.h"

/// Lenient reading skips unknown fields and takes a null field for a missing one, as suits saves
/// and replies. Strict reading refuses both, so that a slip in a catalogue is noticed.
enum class JsonMode { Lenient, Strict };

template <class T>
Json ToJson(const T& value);

/// Fields that `json` lacks keep their values; a list or map that it has replaces the old one.
/// Throws `JsonError`, and may then have changed a part of `into`.
template <class T>
void ReadJson(const Json& json, T& into, JsonMode mode = JsonMode::Lenient);

/// Calls `visit(name, field)` for each listed field of a record.
template <class Record, class Visit>
void ForEachField(Record& record, Visit&& visit) {
  namespace describe = boost::describe;
  using Fields = describe::describe_members<std::remove_const_t<Record>,
                                            describe::mod_any_access | describe::mod_inherited>;
  boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

namespace json_detail {

template <class T>
concept HasCodec = requires {
  &JsonCodec<T>::Read;
}
|| requires { &JsonCodec<T>::Write; };
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept FixedArray =
    std::is_same_v<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

template <class T>
T ReadWhole(const Json& json) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::is_signed_v<T>) {
    return static_cast<T>(ReadSigned(json, Limits::min(), Limits::max()));
  } else {
    return static_cast<T>(ReadUnsigned(json, Limits::max()));
  }
}

/// A described enum takes only its members, by number or by name in any case.
template <class Enum>
Enum ReadEnum(const Json& json) {
  using Number = std::underlying_type_t<Enum>;
  if constexpr (boost::describe::has_describe_enumerators<Enum>::value) {
    std::optional<Enum> found;
    std::string names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
      const bool matches = json.is_string()
                               ? EqualsIgnoringCase(ReadString(json), member.name)
                               : ReadWhole<Number>(json) == static_cast<Number>(member.value);
      if (matches) found = member.value;
      names.append(names.empty() ? "" : ", ").append(member.name);
    });
    if (!found) throw JsonError("expected one of " + names);
    return *found;
  } else {
    return static_cast<Enum>(ReadWhole<Number>(json));
  }
}

template <class T>
void ReadField(const Json& json, std::string_view name, T& into, JsonMode mode) {
  try {
    ReadJson(json, into, mode);
  } catch (const JsonError& error) {
    throw error.InField(name);
  }
}

template <class T>
void ReadElement(const Json& list, std::size_t index, T& into, JsonMode mode) {
  try {
    ReadJson(list[index], into, mode);
  } catch (const JsonError& error) {
    throw error.InElement(index);
  }
}

template <class T>
void ReadRecord(const Json& json, T& record, JsonMode mode) {
  ExpectObject(json);
  for (auto entry = json.begin(); entry != json.end(); ++entry) {
    bool known = false;
    ForEachField(record, [&]<class Field>(const char* name, Field& field) {
      if (entry.key() != name) return;
      known = true;
      const bool missing = entry->is_null() && mode == JsonMode::Lenient && !Optional<Field>;
      if (!missing) ReadField(*entry, name, field, mode);
    });
    if (!known && mode == JsonMode::Strict) throw JsonError("unknown field", entry.key());
  }
}

template <class T>
void ReadMap(const Json& json, T& map, JsonMode mode) {
  ExpectObject(json);
  map.clear();
  for (auto entry = json.begin(); entry != json.end(); ++entry) {
    ReadField(*entry, entry.key(), map[entry.key()], mode);
  }
}

template <class T>
void ReadList(const Json& json, T& list, JsonMode mode) {
  ExpectArray(json);
  if constexpr (FixedArray<T>) {
    if (json.size() != list.size()) throw JsonError(fmt::format("expected {} items", list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) ReadElement(json, i, list[i], mode);
  } else {
    list.clear();
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type item{};
      ReadElement(json, i, item, mode);
      list.push_back(std::move(item));
    }
  }
}

}  // namespace json_detail

template <class T>
Json ToJson(const T& value) {
  using namespace json_detail;
  if constexpr (HasCodec<T>) {
    return JsonCodec<T>::Write(value);
  } else if constexpr (std::is_same_v<T, Json> || std::is_integral_v<T> ||
                       std::is_convertible_v<T, std::string_view>) {
    return value;
  } else if constexpr (std::is_floating_point_v<T>) {
    return WriteReal(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (Record<T>) {
    Json object = Json::object();
    ForEachField(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
    return object;
  } else if constexpr (Map<T>) {
    Json object = Json::object();
    for (const auto& [key, item] : value) object[key] = ToJson(item);
    return object;
  } else {
    Json list = Json::array();
    for (const auto& item : value) list.push_back(ToJson(item));
    return list;
  }
}

template <class T>
void ReadJson(const Json& json, T& into, [[maybe_unused]] JsonMode mode) {
  using namespace json_detail;
  if constexpr (HasCodec<T>) {
    try {
      JsonCodec<T>::Read(json, into);
    } catch (const Json::exception&) {
      throw JsonError("has the wrong form");
    }
  } else if constexpr (std::is_same_v<T, Json>) {
    into = json;
  } else if constexpr (std::is_same_v<T, bool>) {
    into = ReadBool(json);
  } else if constexpr (std::is_integral_v<T>) {
    into = ReadWhole<T>(json);
  } else if constexpr (std::is_same_v<T, float>) {
    into = ReadFloat(json);
  } else if constexpr (std::is_same_v<T, double>) {
    into = ReadDouble(json);
  } else if constexpr (std::is_same_v<T, std::string>) {
    into = ReadString(json);
  } else if constexpr (std::is_enum_v<T>) {
    into = ReadEnum<T>(json);
  } else if constexpr (Optional<T>) {
    if (json.is_null()) return into.reset();
    ReadJson(json, into ? *into : into.emplace(typename T::value_type{}), mode);
  } else if constexpr (Record<T>) {
    ReadRecord(json, into, mode);
  } else if constexpr (Map<T>) {
    ReadMap(json, into, mode);
  } else {
    ReadList(json, into, mode);
  }
}

/// Reads a file that the game needs, strictly. Throws `StartupError` naming the file and the field.
template <class T>
void ReadJsonFile(const std::filesystem::path& path, T& into) {
  try {
    ReadJson(ParseJsonFile(path), into, JsonMode::Strict);
  } catch (const JsonError& error) {
    throw StartupError(fmt::format("{}: {}", path.string(), error.what()));
  }
}
