/*
 * Reads pictures and colours from JSON strings, and throws JsonError for a bad value before the
 * target is changed.
 */
#include "framework/catalogues/content_codecs.h"

#include <charconv>

#include "engine/core/color.h"
#include "engine/drawing/sprite.h"
#include "platform/json/json_record.h"

void JsonCodec<Sprite>::Read(const Json& json, Sprite& sprite) {
  std::string name;
  ReadJson(json, name);
  if (!Sprite::Exists(name)) throw JsonError("there is no such picture");
  sprite = Sprite(name);
}

void JsonCodec<Color>::Read(const Json& json, Color& color) {
  constexpr std::string_view FORM = "#rrggbb";
  std::string text;
  ReadJson(json, text);
  const char* end = text.data() + text.size();
  std::uint32_t rgb = 0;
  // Parsing stops at the first character that is no hex digit, so reaching the end proves all six:
  // #12g456 stops at the g.
  const bool isColor = text.size() == FORM.size() && text.starts_with('#') &&
                       std::from_chars(text.data() + 1, end, rgb, 16).ptr == end;
  if (!isColor) throw JsonError(fmt::format("expected {}", FORM));
  color = Color::Hex(rgb);
}
