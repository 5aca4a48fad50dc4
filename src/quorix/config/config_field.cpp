/*
 * Turns loosely typed JSON values into typed config fields and into log text. Assign visits the
 * field's pointer, and overload resolution picks the Convert for flags, texts or numbers. Each one
 * writes only when the value can be converted, so a default outlives an unusable value.
 */
#include "quorix/config/config_field.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/json/json_record.h"

namespace quorix {

namespace {

std::string_view Trimmed(const Json& text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  std::string_view view = text.get_ref<const std::string&>();
  // In a text of blanks alone the search gives npos, which min cuts to the size, so the view
  // becomes empty; npos + 1 on the next line then wraps to 0.
  view.remove_prefix(std::min(view.find_first_not_of(BLANKS), view.size()));
  return view.substr(0, view.find_last_not_of(BLANKS) + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // std::from_chars accepts no leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up: for an int field "3.5" stops at the point and is refused. The
  // last test turns down "inf" and "nan" for floating-point fields.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

void Convert(const Json& value, bool& field) {
  if (value.is_boolean()) field = value.get<bool>();
  if (value.is_number()) field = value.get<double>() != 0;
  if (!value.is_string()) return;
  if (json_detail::EqualsIgnoringCase(Trimmed(value), "true")) field = true;
  if (json_detail::EqualsIgnoringCase(Trimmed(value), "false")) field = false;
}

void Convert(const Json& value, std::string& field) {
  if (!value.is_structured()) field = InvariantText(value);
}

template <class Number>
void Convert(const Json& value, Number& field) {
  if (value.is_boolean()) field = value.get<bool>();
  if (value.is_string()) field = Parse<Number>(Trimmed(value)).value_or(field);
  if (!value.is_number()) return;
  // An integer field takes a fraction rounded to the nearest whole number. In the default rounding
  // mode a tie goes to the even one, so 2.5 gives 2 and 3.5 gives 4.
  const bool needsRounding = std::is_integral_v<Number> && value.is_number_float();
  const Json number = needsRounding ? Json(std::nearbyint(value.get<double>())) : value;
  try {
    ReadJson(number, field);
  } catch (const JsonError&) {
    // Out of the field's range.
  }
}

}  // namespace

void ConfigField::Assign(const Json& value) const {
  std::visit([&](auto* field) { Convert(value, *field); }, target);
}

std::string InvariantText(const Json& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_float()) return fmt::to_string(value.get<double>());
  return DumpJson(value);
}

}  // namespace quorix
