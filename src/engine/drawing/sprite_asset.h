/// What the run keeps of one sprite: its drawing, its facts and the rasters made of it so far.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/drawing/atlas.h"

/// A sprite rasterised at one scale, without its transparent margins.
struct SpriteRaster {
  float scale = 0;  // pixels to an SVG unit
  AtlasRegion region;
  Rect bounds;  // what the region shows, in SVG units from the picture's lower left corner
  bool IsEmpty() const { return bounds.min == bounds.max; }
};

/// A raster's pixels and what they show, before they have a place in the atlas.
struct TrimmedPicture {
  Bitmap pixels;  // as `Atlas::Framed` makes them
  Rect bounds;    // as in `SpriteRaster`
};

struct SpriteAsset {
  /// Whether a picture seen for the first time at some size is rasterised on a worker thread.
  /// Until it arrives, the raster nearest in size stands in, or nothing is drawn. The window does
  /// so, since a large picture takes longer than a frame; the driver does not, so that a
  /// screenshot shows everything. What the atlas dropped to make room is made again at once, as a
  /// screen that empties for a moment would be worse than a slow frame.
  static void RasterizeInBackground(bool inBackground);

  /// The raster for showing it at that many pixels to an SVG unit.
  const SpriteRaster& RasterFor(float pixelsPerUnit);
  float AlphaAt(Vec2 share);

  std::string name;
  std::string svg;
  Vec2 size;
  Vec2 pivot;  // a share of the size, from the lower left corner
  Margins slice;
  std::vector<SpriteRaster> rasters;
  /// Rasters on their way from a worker thread, by scale.
  using PendingRaster = std::pair<float, std::future<TrimmedPicture>>;
  std::vector<PendingRaster> pendingRasters;
  Bitmap hitMask;  // made at the first hit test

 private:
  void PlaceFinishedRasters();
  const SpriteRaster& Place(TrimmedPicture picture, float scale);
  const SpriteRaster& NearestHeldRaster(float scale) const;
};
