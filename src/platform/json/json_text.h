/// JSON to and from text. Whatever fault reading finds in a text or in its shape is a `JsonError`.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/json.h"

/// JSON that is malformed or has the wrong shape. The message leads with the field's path, as in
/// "ages[2].units[0].meatCost: expected a number", and never quotes a text value.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& problem, const std::string& path = "");

  /// The same error as seen from the object or array that holds the faulty value.
  JsonError InField(std::string_view name) const;
  JsonError InElement(std::size_t index) const;

 private:
  std::string _problem;
  std::string _path;
};

/// Parses text from any source, however hostile. Throws `JsonError`.
Json ParseJson(std::string_view text);

/// Parses a file that the game needs. Throws `StartupError` naming it.
Json ParseJsonFile(const std::filesystem::path& path);

/// Compact text. Bytes that are not UTF-8 become U+FFFD.
std::string DumpJson(const Json& json);
