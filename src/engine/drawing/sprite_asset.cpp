#include "engine/drawing/sprite_asset.h"

#include <algorithm>
#include <cmath>

#include "engine/core/per_run.h"
#include "engine/drawing/svg_document.h"
#include "engine/runtime.h"
#include "platform/platform.h"

namespace {

// Limits for a raster's longer side, in pixels.
constexpr float SMALLEST_RASTER = 8;
constexpr float LARGEST_RASTER = 4094;
constexpr float HIT_MASK_SIZE = 256;

/// Transparent pixels kept around a trimmed picture, so that its edge filters softly.
constexpr int SOFT_BORDER = 2;
/// Keeps a value that is whole but for rounding from going to the next one.
constexpr float ROUNDING = 0.01f;

/// Large pictures cost too much to oversample, so their steps are finer and start at the scale
/// that is shown.
float RasterScaleFor(Vec2 size, float pixelsPerUnit) {
  const float longerSide = std::max(size.x, size.y);
  float scale = Atlas::RasterScale(pixelsPerUnit);
  if (Atlas::IsLarge(size * scale)) {
    scale = std::exp2(std::ceil(2 * std::log2(pixelsPerUnit) - ROUNDING) / 2);
  }
  return std::clamp(scale, SMALLEST_RASTER / longerSide, LARGEST_RASTER / longerSide);
}

/// Leaves out a last row that is covered only in part: it would show as a faint line.
Bitmap RasterizeWholeRows(std::string_view svg, Vec2 size, float scale) {
  const float width = std::max(1.f, std::ceil(size.x * scale - ROUNDING));
  Bitmap bitmap = RasterizeSvg(svg, static_cast<int>(width));
  const int wholeRows = static_cast<int>(size.y * width / size.x + ROUNDING);
  bitmap.height = std::min(bitmap.height, std::max(wholeRows, 1));
  return bitmap;
}

/// In pixels from the top left; of size zero when nothing is painted.
Rect PaintedBox(const Bitmap& bitmap) {
  const glm::ivec2 size{bitmap.width, bitmap.height};
  glm::ivec2 min = size;
  glm::ivec2 max{0, 0};
  for (int y = 0; y < size.y; ++y) {
    int left = 0;
    int right = size.x;
    while (left < right && bitmap.At(left, y).a == 0) ++left;
    while (left < right && bitmap.At(right - 1, y).a == 0) --right;
    if (left == right) continue;
    min = glm::min(min, {left, y});
    max = glm::max(max, {right, y + 1});
  }
  if (max.y == 0) return {};
  return {glm::max(min - SOFT_BORDER, 0), glm::min(max + SOFT_BORDER, size)};
}

Bitmap Crop(const Bitmap& bitmap, glm::ivec2 corner, glm::ivec2 size) {
  Bitmap part(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(&bitmap.At(corner.x, corner.y + y), size.x, &part.At(0, y));
  }
  return part;
}

/// Touches nothing but its arguments, so any thread may run it.
TrimmedPicture RasterizeTrimmed(std::string_view svg, Vec2 size, float scale) {
  const Bitmap whole = RasterizeWholeRows(svg, size, scale);
  const Rect box = PaintedBox(whole);
  const auto toUnits = [&](float x, float y) {
    return Vec2{x / whole.width, 1 - y / whole.height} * size;
  };
  return {Atlas::Framed(Crop(whole, box.min, box.Size())),
          {toUnits(box.min.x, box.max.y), toUnits(box.max.x, box.min.y)}};
}

struct RasterPolicy {
  bool inBackground = false;
};

}  // namespace

void SpriteAsset::RasterizeInBackground(bool inBackground) {
  PerRun<RasterPolicy>().inBackground = inBackground;
}

const SpriteRaster& SpriteAsset::RasterFor(float pixelsPerUnit) {
  if (!pendingRasters.empty()) PlaceFinishedRasters();
  const float scale = RasterScaleFor(size, pixelsPerUnit);
  const auto known = std::ranges::find(rasters, scale, &SpriteRaster::scale);
  if (known != rasters.end() && Atlas::Shared().Holds(known->region)) return *known;
  if (known != rasters.end() || !PerRun<RasterPolicy>().inBackground) {
    return Place(RasterizeTrimmed(svg, size, scale), scale);
  }
  if (std::ranges::find(pendingRasters, scale, &PendingRaster::first) == pendingRasters.end()) {
    pendingRasters.emplace_back(
        scale, Runtime::Host().computePool.Compute(
                   [svg = svg, size = size, scale] { return RasterizeTrimmed(svg, size, scale); }));
  }
  return NearestHeldRaster(scale);
}

void SpriteAsset::PlaceFinishedRasters() {
  const auto finished = std::ranges::partition(
      pendingRasters, [](const PendingRaster& pending) { return !IsReady(pending.second); });
  // Taken out first, so that a picture that failed is asked for again rather than read twice.
  std::vector<PendingRaster> arrived(std::make_move_iterator(finished.begin()),
                                     std::make_move_iterator(finished.end()));
  pendingRasters.erase(finished.begin(), finished.end());
  for (auto& [scale, picture] : arrived) Place(picture.get(), scale);
}

const SpriteRaster& SpriteAsset::Place(TrimmedPicture picture, float scale) {
  SpriteRaster raster{scale, Atlas::Shared().AddFramed(std::move(picture.pixels)), picture.bounds};
  const auto known = std::ranges::find(rasters, scale, &SpriteRaster::scale);
  if (known == rasters.end()) return rasters.emplace_back(std::move(raster));
  return *known = std::move(raster);
}

const SpriteRaster& SpriteAsset::NearestHeldRaster(float scale) const {
  static const SpriteRaster NOTHING;
  const SpriteRaster* nearest = &NOTHING;
  float nearestDistance = INFINITY;
  for (const SpriteRaster& raster : rasters) {
    const float distance = std::abs(std::log2(raster.scale / scale));
    if (distance >= nearestDistance || !Atlas::Shared().Holds(raster.region)) continue;
    nearest = &raster;
    nearestDistance = distance;
  }
  return *nearest;
}

float SpriteAsset::AlphaAt(Vec2 share) {
  if (!Rect{{0, 0}, {1, 1}}.Contains(share)) return 0;
  if (hitMask.pixels.empty()) {
    hitMask = RasterizeWholeRows(svg, size, HIT_MASK_SIZE / std::max(size.x, size.y));
  }
  const int x = std::min(static_cast<int>(share.x * hitMask.width), hitMask.width - 1);
  const int y = std::min(static_cast<int>((1 - share.y) * hitMask.height), hitMask.height - 1);
  return hitMask.At(x, y).a / 255.f;
}
