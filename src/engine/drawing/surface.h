/// Hands bitmaps to SDL.
#pragma once

#include <memory>

struct Bitmap;
struct SDL_Surface;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// A surface over the bitmap's own pixels, which must outlive it.
Surface SurfaceOver(Bitmap& bitmap);
