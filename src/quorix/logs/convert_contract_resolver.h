/// Writes a record's fields as the event log wants them: keys with their marks, enums by name.
#pragma once

#include <boost/describe/enum_to_string.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_record.h"

namespace quorix {

/// The event log indexes a field by the mark at the end of its key.
struct KeyMarks {
  std::vector<std::string_view> sortKeys;  // "$"
  std::vector<std::string_view> distKeys;  // "$$"
  std::vector<std::string_view> allKeys;   // "$$$"
};

class ConvertContractResolver {
 public:
  explicit ConvertContractResolver(KeyMarks marks = {}) : _marks(std::move(marks)) {}

  std::string ResolvePropertyName(std::string_view name) const;

  template <class Record>
  void Write(const Record& record, Json& object) const {
    ForEachField(record, [&]<class Field>(const char* name, const Field& field) {
      if constexpr (std::is_enum_v<Field>) {
        object[ResolvePropertyName(name)] = boost::describe::enum_to_string(field, "");
      } else {
        object[ResolvePropertyName(name)] = ToJson(field);
      }
    });
  }

 private:
  KeyMarks _marks;
};

}  // namespace quorix
