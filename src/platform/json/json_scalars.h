/// The checked conversions beneath "json_record.h". Each reader throws `JsonError`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace json_detail {

bool ReadBool(const Json& json);
std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max);
double ReadDouble(const Json& json);
float ReadFloat(const Json& json);
const std::string& ReadString(const Json& json);

/// JSON has no infinity or NaN, so those are written as the texts "Infinity", "-Infinity", "NaN".
Json WriteReal(double value);
Json WriteReal(float value);

void ExpectArray(const Json& json);
void ExpectObject(const Json& json);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace json_detail
