/// One weight of the game's typeface. Its measures are shares of the font size and are the same
/// at every size, so a text is laid out once however it is scaled.
#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/drawing/bitmap.h"

/// A white shape, and where it stands in pixels from the pen on the baseline.
struct GlyphBitmap {
  Bitmap bitmap;
  Vec2 topLeft;
};

class Font {
 public:
  /// Throws `StartupError`, naming the file, when a font is missing or malformed.
  static void LoadAll();
  static Font& Get(bool isBold);

  explicit Font(const char* fileName);
  ~Font();

  /// A character that the font lacks is measured and drawn as a question mark.
  float Advance(char32_t character);
  float Kerning(char32_t left, char32_t right);
  float CapitalHeight() const;
  /// Cropped to the ink; empty for a blank.
  GlyphBitmap Rasterise(char32_t character, int pixelSize);

 private:
  struct Face;
  std::unique_ptr<Face> _face;
};
