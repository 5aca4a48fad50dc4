/*
 * Turns a tagged text into symbols in one pass from front to back. At each step Parser takes
 * either a whole tag or one character off the front. A tag opens or closes a colour, size or
 * weight, or adds a symbol itself, and Emit gives each new symbol the innermost values of that
 * moment. So a tag changes only what follows it, and whatever is refused as a tag is read again as
 * plain characters.
 */
#include "engine/text/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/text/utf8.h"

namespace {

constexpr float LARGEST_SIZE = 10000;

/// Tuned to the game's palette.
constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", Color::White()},        {"black", Color::Black()},
    {"grey", Color::Hex(0x9A9A9A)},   {"red", Color::Hex(0xFF5247)},
    {"orange", Color::Hex(0xFF9D2B)}, {"yellow", Color::Hex(0xFFE03D)},
    {"green", Color::Hex(0x66D22B)},  {"cyan", Color::Hex(0x4FE3F0)},
    {"blue", Color::Hex(0x3D9BFF)},   {"purple", Color::Hex(0xB66BFF)},
};

// Succeeds only if the number fills the whole text, so `12px`, a leading space, an empty text and
// a value out of the type's range are all refused.
template <class Number, class... Format>
std::optional<Number> ParseNumber(std::string_view text, Format... format) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number, format...);
  return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// A name, or '#' and three, four, six or eight hexadecimal digits.
std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, color] : NAMED_COLORS) {
    if (name == text) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;
  const std::string_view digits = text.substr(1);
  // Five or seven digits get a width of 2 here and then match neither 6 nor 8, so the next check
  // refuses them.
  const std::size_t width = digits.size() > 4 ? 2 : 1;
  if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;

  std::array channels{0, 0, 0, 255};
  for (std::size_t i = 0; i < digits.size() / width; ++i) {
    const auto value = ParseNumber<std::uint8_t>(digits.substr(i * width, width), 16);
    if (!value) return std::nullopt;
    // A single digit is doubled by the factor 0x11: `#f80` gives 255, 136 and 0, and alpha keeps
    // its preset 255.
    channels[i] = width == 1 ? *value * 0x11 : *value;
  }
  return Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<float> ParseSize(std::string_view text, float baseSize) {
  const bool isPercent = text.ends_with('%');
  const auto number = ParseNumber<float>(text.substr(0, text.size() - isPercent));
  // Put as a negated range so that a NaN, which from_chars can read, is refused too. The limit
  // holds for the number as written, before a percentage is taken.
  if (!number || !(*number > 0 && *number <= LARGEST_SIZE)) return std::nullopt;
  return isPercent ? baseSize * *number / 100 : *number;
}

std::string_view Unquoted(std::string_view text) {
  const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
  return isQuoted ? text.substr(1, text.size() - 2) : text;
}

/// The values of the open tags of one kind. Beyond its depth the innermost are forgotten.
template <class T>
class OpenTags {
 public:
  bool Open(const std::optional<T>& value) {
    // The depth counts on past the last slot, so that each closing tag still pairs with an opening
    // one.
    if (value) _values[std::min(_depth++, _values.size() - 1)] = *value;
    return value.has_value();
  }
  bool Close() {
    // The depth is unsigned and must not go below 0. The answer is true even then, so a surplus
    // closing tag is swallowed and not shown.
    if (_depth > 0) --_depth;
    return true;
  }
  std::optional<T> Innermost() const {
    if (_depth == 0) return std::nullopt;
    return _values[std::min(_depth, _values.size()) - 1];
  }

 private:
  std::array<T, 8> _values{};
  std::size_t _depth = 0;
};

class Parser {
 public:
  Parser(const TextStyle& style, std::vector<TextSymbol>& symbols)
      : _style(style), _symbols(symbols) {}

  void Read(std::string_view text) {
    while (!text.empty()) {
      if (TakeTag(text)) continue;
      const char32_t character = TakeCharacter(text);
      if (character == U'\t') Emit(U' ');
      // A tab fails this test, so it gives just the space above. Other control characters are
      // dropped; a zero let through would pass for a picture.
      if (character >= U' ' || character == U'\n') Emit(character);
    }
  }

 private:
  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    // Stopping at a second '<' keeps a stray one as text: in `a < <b>` only `<b>` becomes a tag.
    const std::size_t end = text.find_first_of("<>", 1);
    if (end == text.npos || text[end] != '>' || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Apply(std::string_view tag) {
    if (tag == "br") return Emit(U'\n');
    if (tag == "b") return _bolds.Open(true);
    if (tag == "/b") return _bolds.Close();
    if (tag == "/color") return _colors.Close();
    if (tag == "/size") return _sizes.Close();

    const std::size_t equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = Unquoted(tag.substr(equals + 1));
    if (name == "color") return _colors.Open(ParseColor(value));
    // A percentage refers to the style's size, not to the enclosing tag: 50% within 50% of 40 is
    // still 20.
    if (name == "size") return _sizes.Open(ParseSize(value, _style.size));
    if (name != "sprite" && name != "sprite index") return false;
    const auto index = ParseNumber<std::uint16_t>(value);
    return index && Emit(0, *index);
  }

  bool Emit(char32_t character, int spriteIndex = 0) {
    _symbols.push_back({character, spriteIndex, _sizes.Innermost().value_or(_style.size),
                        _bolds.Innermost().value_or(_style.bold), _colors.Innermost()});
    return true;
  }

  const TextStyle& _style;
  std::vector<TextSymbol>& _symbols;
  OpenTags<Color> _colors;
  OpenTags<float> _sizes;
  OpenTags<bool> _bolds;
};

}  // namespace

void ParseRichText(std::string_view text, const TextStyle& style,
                   std::vector<TextSymbol>& symbols) {
  symbols.clear();
  Parser(style, symbols).Read(text);
}
