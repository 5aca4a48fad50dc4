/*
 * Splits, parses and re-cases short texts such as messages, room names and identifiers. SplitText
 * and ParseNumber carry the parsing, so a piece that is not a number ends in an exception. The
 * case conversions build on StartsWord, which decides where a separator goes.
 */
#include "framework/text/text_parsing.h"

#include <algorithm>
#include <cctype>

namespace {

// The cast matters, because a negative char is not a valid argument for the cctype functions.
bool IsUpper(char letter) { return std::isupper(static_cast<unsigned char>(letter)); }
bool IsSpace(char letter) { return std::isspace(static_cast<unsigned char>(letter)); }

bool StartsWord(std::string_view text, std::size_t at) {
  if (at == 0 || !IsUpper(text[at]) || IsSpace(text[at - 1])) return false;
  const char next = at + 1 < text.size() ? text[at + 1] : ' ';
  // A capital after a capital stays in the acronym unless a new word begins with it. In
  // "ABCServer" the C is followed by S and stays, while the S is followed by e and starts a word.
  const bool continuesAcronym = IsUpper(text[at - 1]) && (IsUpper(next) || IsSpace(next));
  return !continuesAcronym;
}

}  // namespace

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // The <= lets a separator at the end yield a last empty piece, and an empty text yield one empty
  // piece, so the result always has a front.
  for (std::size_t start = 0; start <= text.size(); start += pieces.back().size() + 1) {
    pieces.push_back(text.substr(start, text.find(separator, start) - start));
  }
  return pieces;
}

std::string ToSnakeCase(std::string_view name) {
  std::string words(name);
  // Old underscores go first, or "Skill_Golem" would get a second one before the G. Words are then
  // found by their capitals alone.
  std::erase(words, '_');
  return ToLowerAscii(GameExtension::UnPascalCase(words, '_'));
}

std::string ToLowerAscii(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return text;
}

std::string StringUtils::ProcessMessage(std::string text, int& sender) {
  // Throws when the text does not start with a number and a colon or is not a number as a whole;
  // sender then keeps its old value.
  sender = ParseNumber<int>(SplitText(text, ':').front());
  const std::string mark = std::to_string(sender) + ':';
  for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at)) {
    text.erase(at, mark.size());
  }
  return text;
}

std::vector<int> GameUtils::ParseRoomName(std::string_view name) {
  std::vector<int> numbers;
  // An empty piece throws as well, so neither "" nor "3__4" is accepted.
  for (const auto piece : SplitText(name, '_')) numbers.push_back(ParseNumber<int>(piece));
  return numbers;
}

std::string GameExtension::UnPascalCase(std::string_view text, char separator) {
  if (std::ranges::all_of(text, IsSpace)) return "";
  std::string words;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StartsWord(text, i)) words += separator;
    words += text[i];
  }
  return words;
}
