/// A picture in memory: rows from the top, with premultiplied alpha, so that filtering never
/// drags the colour of a transparent pixel into an edge.
#pragma once

#include <cstdint>
#include <vector>

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static constexpr Pixel Premultiply(int red, int green, int blue, int alpha) {
    const auto scale = [alpha](int channel) {
      return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    return {scale(red), scale(green), scale(blue), static_cast<std::uint8_t>(alpha)};
  }
  bool operator==(const Pixel&) const = default;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};
