/// Small operations that take a text apart.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

/// Reads the whole text as one number. Throws std::invalid_argument when it is anything else or
/// does not fit.
template <class Number>
Number ParseNumber(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) throw std::invalid_argument("not a number in range");
  return number;
}

/// "StoneData" gives "stone_data", and "Skill_Golem" gives "skill_golem": how files are named.
std::string ToSnakeCase(std::string_view name);

std::string ToLowerAscii(std::string text);

namespace StringUtils {

/// "12:hello" has the sender 12 and gives "hello". Every further "12:" is removed as well.
std::string ProcessMessage(std::string text, int& sender);

}  // namespace StringUtils

namespace GameUtils {

/// "3_14" gives 3 and 14.
std::vector<int> ParseRoomName(std::string_view name);

}  // namespace GameUtils

namespace GameExtension {

/// "PlayerName" gives "Player Name", and "ABCServer" gives "ABC Server".
std::string UnPascalCase(std::string_view text, char separator = ' ');

}  // namespace GameExtension
