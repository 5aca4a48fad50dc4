/// The glyphs of a run in the shared atlas, plain or grown into outlines. Each is rasterised at a
/// few coarse sizes only, so a text that is being scaled costs nothing new from step to step.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/drawing/atlas.h"

struct GlyphPicture {
  AtlasRegion region;
  /// From the pen on the baseline, in shares of the font size.
  Rect area;
};

class GlyphCache {
 public:
  static GlyphCache& Shared();

  /// For a font size of `shownPixels` on the screen. `outline` is a share of the size; 0 gives
  /// the glyph itself.
  const GlyphPicture& Get(char32_t character, bool isBold, float shownPixels, float outline);
  /// How many pictures have been made in this run.
  int RasterisedCount() const { return _rasterisedCount; }

 private:
  std::unordered_map<std::uint64_t, GlyphPicture> _pictures;
  int _rasterisedCount = 0;
};
