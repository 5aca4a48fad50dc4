/// Pictures of the screen, painted from the same draw list as the window's but without a display.
#pragma once

#include <filesystem>

#include "engine/drawing/bitmap.h"

Bitmap TakeScreenshot();

/// Writes a PNG file. Throws, naming the file, when it cannot be written.
void SaveScreenshot(const std::filesystem::path& file);
