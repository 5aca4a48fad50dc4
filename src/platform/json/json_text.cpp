#include "platform/json/json_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/startup_error.h"

namespace {

// Copying, comparing and printing a value recurse, so its depth must be bounded.
constexpr int MAX_DEPTH = 64;

bool IsNestedTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > MAX_DEPTH) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

JsonError::JsonError(const std::string& problem, const std::string& path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem),
      _problem(problem),
      _path(path) {}

JsonError JsonError::InField(std::string_view name) const {
  const bool needsDot = !_path.empty() && _path.front() != '[';
  return JsonError(_problem, fmt::format("{}{}{}", name, needsDot ? "." : "", _path));
}

JsonError JsonError::InElement(std::size_t index) const {
  return InField(fmt::format("[{}]", index));
}

Json ParseJson(std::string_view text) {
  if (IsNestedTooDeep(text)) throw JsonError("nested too deeply");
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The library's own message quotes the text, which may hold a key.
    const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
    throw JsonError(fmt::format("malformed JSON in line {}", line));
  } catch (const Json::out_of_range&) {
    throw JsonError("a number is too large");
  }
}

Json ParseJsonFile(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw StartupError(fmt::format("{}: cannot be read", path.string()));
  try {
    return ParseJson(*text);
  } catch (const JsonError& error) {
    throw StartupError(fmt::format("{}: {}", path.string(), error.what()));
  }
}

std::string DumpJson(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
