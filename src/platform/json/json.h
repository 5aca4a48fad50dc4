/// A JSON value whose objects keep their keys in order. This header only declares it; include
/// "platform/json/json_record.h" to work with one.
#pragma once

#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;

/// Specialise this to give a type its own JSON form:
///
///     template <> struct JsonCodec<Color> {
///       static Json Write(const Color& color);
///       static void Read(const Json& json, Color& color);  // throws JsonError
///     };
template <class T>
struct JsonCodec {};
