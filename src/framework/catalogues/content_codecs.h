/// How a catalogue writes a picture and a colour.
#pragma once

#include "platform/json/json.h"

class Sprite;
struct Color;

/// By its name, "icons/coin". The picture must exist.
template <>
struct JsonCodec<Sprite> {
  static void Read(const Json& json, Sprite& sprite);
};

/// "#rrggbb".
template <>
struct JsonCodec<Color> {
  static void Read(const Json& json, Color& color);
};
