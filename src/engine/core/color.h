/// A colour with straight alpha; every channel runs from 0 to 1.
#pragma once

#include <cstdint>

// The default, opaque white, leaves a colour unchanged when it is used as a tint.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    // Nothing is clamped: 510 gives 2.
    return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
  }
  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb) {
    // 0xFF8000 splits into 255, 128 and 0, which become 1, about 0.502 and 0, at full alpha.
    return Bytes((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  bool operator==(const Color&) const = default;
};
