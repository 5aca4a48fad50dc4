/// What the run keeps of one sprite: its drawing, its facts and the rasters made of it so far.
#pragma once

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

struct SpriteAsset {
  /// The raster for showing it at that many pixels to an SVG unit, made now if need be.
  const SpriteRaster& RasterFor(float pixelsPerUnit);
  float AlphaAt(Vec2 share);

  std::string name;
  std::string svg;
  Vec2 size;
  Vec2 pivot;  // a share of the size, from the lower left corner
  Margins slice;
  std::vector<SpriteRaster> rasters;
  Bitmap hitMask;  // made at the first hit test
};
