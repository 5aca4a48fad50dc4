#include "platform/json/json_scalars.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/json/json_text.h"

namespace json_detail {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr double LARGEST_EXACT_INTEGER = 0x1p53;
constexpr double FLOAT_OVERFLOW = 0x1.ffffffp127;  // the least that rounds to infinity

template <class Integer>
Integer ReadInteger(const Json& json, Integer min, Integer max) {
  const auto checked = [&](auto value) {
    if (std::cmp_less(value, min) || std::cmp_greater(value, max)) {
      throw JsonError(fmt::format("{} is not between {} and {}", value, min, max));
    }
    return static_cast<Integer>(value);
  };
  if (json.is_number_unsigned()) return checked(json.get<std::uint64_t>());
  if (json.is_number_integer()) return checked(json.get<std::int64_t>());
  if (json.is_number_float()) {
    const double value = json.get<double>();
    if (value == std::trunc(value) && std::abs(value) <= LARGEST_EXACT_INTEGER) {
      return checked(static_cast<std::int64_t>(value));
    }
  }
  throw JsonError("expected a whole number");
}

}  // namespace

bool ReadBool(const Json& json) {
  if (!json.is_boolean()) throw JsonError("expected true or false");
  return json.get<bool>();
}

std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max) {
  return ReadInteger(json, min, max);
}

std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max) {
  return ReadInteger(json, std::uint64_t{0}, max);
}

double ReadDouble(const Json& json) {
  if (json.is_number()) return json.get<double>();
  if (json == "Infinity") return INFINITE;
  if (json == "-Infinity") return -INFINITE;
  if (json == "NaN") return std::numeric_limits<double>::quiet_NaN();
  throw JsonError("expected a number");
}

float ReadFloat(const Json& json) {
  const double value = ReadDouble(json);
  if (std::isfinite(value) && std::abs(value) >= FLOAT_OVERFLOW) {
    throw JsonError(fmt::format("{} is too large", value));
  }
  return static_cast<float>(value);
}

const std::string& ReadString(const Json& json) {
  if (!json.is_string()) throw JsonError("expected a text");
  return json.get_ref<const std::string&>();
}

Json WriteReal(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

Json WriteReal(float value) {
  // Going by way of its shortest digits makes 0.1f the double 0.1, not 0.10000000149.
  const std::string digits = fmt::to_string(value);
  double widened = value;
  std::from_chars(digits.data(), digits.data() + digits.size(), widened);
  return WriteReal(widened);
}

void ExpectArray(const Json& json) {
  if (!json.is_array()) throw JsonError("expected a list");
}

void ExpectObject(const Json& json) {
  if (!json.is_object()) throw JsonError("expected an object");
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace json_detail
