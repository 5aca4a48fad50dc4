/// A field of a typed A/B record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/json/json.h"

namespace quorix {

struct ConfigField {
  /// Converts generously, as the gateway's values are typed by hand: "3" and 3.0 are the number 3,
  /// and 1 and "True" are true. A value that makes no sense for the field leaves it as it is.
  void Assign(const Json& value) const;

  std::string_view name;
  std::variant<bool*, int*, std::int64_t*, float*, double*, std::string*> target;
};

/// A value as the logs show it: texts without quotes, flags as "True" and "False".
std::string InvariantText(const Json& value);

}  // namespace quorix
