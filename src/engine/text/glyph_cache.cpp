#include "engine/text/glyph_cache.h"

#include <cmath>

#include "engine/core/per_run.h"
#include "engine/text/font.h"

namespace {

constexpr float SMALLEST_RASTER = 24;  // pixels
constexpr float LARGEST_RASTER = 256;
constexpr int BORDER = 2;
/// Outline widths are rounded to steps of this share of the size.
constexpr float OUTLINE_STEP = 0.005f;
constexpr float WIDEST_OUTLINE = 0.5f;
/// An outline is thicker below by this share of its width, which lifts the text off its ground.
constexpr float LIP = 0.5f;

bool IsSolid(const Bitmap& shape, int x, int y) {
  return x >= 0 && y >= 0 && x < shape.width && y < shape.height && shape.At(x, y).a == 255;
}

bool IsInterior(const Bitmap& shape, int x, int y) {
  return IsSolid(shape, x, y) && IsSolid(shape, x - 1, y) && IsSolid(shape, x + 1, y) &&
         IsSolid(shape, x, y - 1) && IsSolid(shape, x, y + 1);
}

/// Adds a soft-edged round pen mark that is drawn out downward by `lip`.
void Stamp(Bitmap& target, int centerX, int centerY, float radius, float lip) {
  const int reach = static_cast<int>(radius);
  for (int dy = -reach; dy <= static_cast<int>(radius + lip); ++dy) {
    const float rise = dy < 0 ? dy : std::max(dy - lip, 0.f);
    for (int dx = -reach; dx <= reach; ++dx) {
      Pixel& pixel = target.At(centerX + dx, centerY + dy);
      if (pixel.a == 255) continue;
      const float cover = Clamp01(radius - std::sqrt(dx * dx + rise * rise));
      const auto alpha = static_cast<std::uint8_t>(cover * 255 + 0.5f);
      if (alpha > pixel.a) pixel = {alpha, alpha, alpha, alpha};
    }
  }
}

/// The glyph grown by `width` pixels all round, inside a clear border.
GlyphBitmap Grown(const GlyphBitmap& glyph, float width) {
  const Bitmap& shape = glyph.bitmap;
  const float lip = width * LIP;
  const int margin = static_cast<int>(std::ceil(width)) + BORDER;
  Bitmap grown(shape.width + 2 * margin,
               shape.height + 2 * margin + static_cast<int>(std::ceil(lip)));
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      const Pixel pixel = shape.At(x, y);
      if (width == 0 || IsInterior(shape, x, y)) {
        grown.At(x + margin, y + margin) = pixel;
      } else if (pixel.a > 0) {
        // A pixel's coverage tells how far into it the true edge reaches.
        Stamp(grown, x + margin, y + margin, width + pixel.a / 255.f, lip);
      }
    }
  }
  return {std::move(grown), glyph.topLeft + Vec2(-margin, margin)};
}

GlyphPicture MakePicture(Font& font, char32_t character, int pixelSize, float outline) {
  const GlyphBitmap glyph = Grown(font.Rasterise(character, pixelSize), outline * pixelSize);
  const Vec2 size(glyph.bitmap.width, glyph.bitmap.height);
  const Vec2 corner = glyph.topLeft - Vec2{0, size.y};
  const float scale = 1.f / pixelSize;
  return {Atlas::Shared().Add(glyph.bitmap), {corner * scale, (corner + size) * scale}};
}

}  // namespace

GlyphCache& GlyphCache::Shared() { return PerRun<GlyphCache>(); }

const GlyphPicture& GlyphCache::Get(char32_t character, bool isBold, float shownPixels,
                                    float outline) {
  const float raster = std::clamp(Atlas::RasterScale(shownPixels), SMALLEST_RASTER, LARGEST_RASTER);
  const auto pixelSize = static_cast<std::uint16_t>(raster);
  const auto steps = static_cast<std::uint8_t>(
      std::lround(std::clamp(outline, 0.f, WIDEST_OUTLINE) / OUTLINE_STEP));
  const std::uint64_t key = std::uint64_t{character} << 32 | pixelSize << 16 | steps << 1 | isBold;

  GlyphPicture& picture = _pictures[key];
  if (!Atlas::Shared().Holds(picture.region)) {
    picture = MakePicture(Font::Get(isBold), character, pixelSize, steps * OUTLINE_STEP);
    ++_rasterisedCount;
  }
  return picture;
}
