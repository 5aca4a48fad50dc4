/*
 * Converts single characters to and from UTF-8, with one table of first characters per length
 * serving both directions. Reading refuses overlong forms, surrogates and values past the last
 * character, and a refused lead byte costs one byte only, so reading resumes at the very next one.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;
constexpr int LONGEST_SEQUENCE = 4;
/// By the length of a sequence, the first character that needs it.
constexpr std::array<char32_t, LONGEST_SEQUENCE + 1> FIRST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t character) { return character >= 0xD800 && character <= 0xDFFF; }

std::optional<char32_t> Decode(std::string_view text, std::size_t length) {
  if (length < 2 || length > LONGEST_SEQUENCE || length > text.size()) return std::nullopt;
  // Masks off the length bits: E2 82 AC starts with 2, then grows to 0x82 and 0x20AC.
  char32_t character = text[0] & (0x7F >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    character = character << 6 | (byte & 0x3F);
  }
  if (character < FIRST_OF_LENGTH[length] || character > LAST_CHARACTER) return std::nullopt;
  return IsSurrogate(character) ? std::nullopt : std::optional(character);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The count of leading one bits is 0 for ASCII and 1 for a stray continuation byte; Decode
  // refuses both, and the return below tells them apart.
  const int length = std::countl_one(lead);
  const std::optional<char32_t> decoded = Decode(text, length);
  text.remove_prefix(decoded ? length : 1);
  return length == 0 ? lead : decoded.value_or(REPLACEMENT);
}

void AppendUtf8(std::string& text, char32_t character) {
  int length = LONGEST_SEQUENCE;
  while (character < FIRST_OF_LENGTH[length]) --length;
  // The cast to char keeps the low byte: for length 3, 0x1FE0 becomes 0xE0.
  const unsigned lengthBits = length == 1 ? 0 : 0xFF00u >> length;
  text += static_cast<char>(lengthBits | character >> 6 * (length - 1));
  for (int rest = length - 2; rest >= 0; --rest) {
    text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
  }
}
