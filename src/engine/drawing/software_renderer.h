/// Paints a draw list on the processor, by the same rules as a graphics card: pixel centres decide
/// what a triangle covers, and textures are filtered bilinearly.
#pragma once

#include "engine/drawing/bitmap.h"

struct DrawList;

void RenderInSoftware(const DrawList& list, Bitmap& target);
