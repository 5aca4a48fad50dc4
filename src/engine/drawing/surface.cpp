/*
 * Describes the bitmap's tightly packed rows to SDL without copying them; freeing the surface
 * leaves the pixels alone.
 */
#include "engine/drawing/surface.h"

#include <SDL_surface.h>

#include "engine/drawing/bitmap.h"

Surface SurfaceOver(Bitmap& bitmap) {
  constexpr int BYTES = sizeof(Pixel);
  return {
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                         8 * BYTES, bitmap.width * BYTES, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface};
}
