/// Reads a text with tags into a row of symbols, each carrying the look that the tags give it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

/// A character, a line break ('\n') or an inline picture.
struct TextSymbol {
  char32_t character = 0;  // 0 for a picture
  int spriteIndex = 0;
  float size = 0;
  bool isBold = false;
  /// Unset outside every colour tag.
  std::optional<Color> color;

  bool IsPicture() const { return character == 0; }
};

/// Replaces `symbols`. A tag that is unknown or malformed stays text; a tag left open holds to the
/// end, and a closing tag too many does nothing.
void ParseRichText(std::string_view text, const TextStyle& style, std::vector<TextSymbol>& symbols);
