/*
 * Decodes UTF-8 one code point at a time, both to validate a text and to convert it to UTF-16.
 * TakeCodePoint does the work and shortens the view it is given, so both loops simply run until
 * the view is empty.
 */
#include "framework/text/text_units.h"

#include <array>
#include <bit>
#include <optional>

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t HIGH_SURROGATE = 0xD800;
constexpr char32_t LOW_SURROGATE = 0xDC00;
constexpr char32_t LAST_SURROGATE = 0xDFFF;
/// By the length of the sequence; anything less has a shorter form.
constexpr std::array<char32_t, 5> LEAST_CODE_POINT{0, 0, 0x80, 0x800, FIRST_PAIRED};

std::size_t LeadingOnes(char byte) { return std::countl_one(static_cast<unsigned char>(byte)); }

std::optional<char32_t> TakeCodePoint(std::string_view& text) {
  const std::size_t length = LeadingOnes(text.front());
  // Keeps the payload bits of the first byte: seven for ASCII, five, four or three for sequences
  // of two, three or four bytes.
  char32_t code = text.front() & (0x7F >> length);
  // Removed before any check, so that malformed input also moves the callers' loops forward.
  text.remove_prefix(1);
  if (length == 1 || length >= LEAST_CODE_POINT.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text and is decoded next as a start of its own.
    if (text.empty() || LeadingOnes(text.front()) != 1) return std::nullopt;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isSurrogate = code >= HIGH_SURROGATE && code <= LAST_SURROGATE;
  // The bytes C0 80 decode to 0, which is below 0x80 for length 2, and are refused as an overlong
  // form.
  if (code < LEAST_CODE_POINT[length] || code > LAST_CODE_POINT || isSurrogate) return std::nullopt;
  return code;
}

}  // namespace

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    if (!TakeCodePoint(text)) return false;
  }
  return true;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t code = TakeCodePoint(text).value_or(REPLACEMENT);
    if (code < FIRST_PAIRED) {
      units += static_cast<char16_t>(code);
    } else {
      // 0x1F600 less 0x10000 is 0xF600, which gives the pair D83D DE00. The low ten bits are the
      // same with or without the subtraction.
      units += static_cast<char16_t>(HIGH_SURROGATE + ((code - FIRST_PAIRED) >> 10));
      units += static_cast<char16_t>(LOW_SURROGATE + (code & 0x3FF));
    }
  }
  return units;
}
