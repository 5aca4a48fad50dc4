/*
 * Renders the prepared draw list into a bitmap of the screen's size, and can save that as a PNG.
 */
#include "engine/drawing/screenshot.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/drawing/draw_list.h"
#include "engine/drawing/screen.h"
#include "engine/drawing/software_renderer.h"
#include "engine/drawing/surface.h"

Bitmap TakeScreenshot() {
  Bitmap picture(static_cast<int>(Screen::Width()), static_cast<int>(Screen::Height()));
  RenderInSoftware(DrawList::Prepare(), picture);
  return picture;
}

void SaveScreenshot(const std::filesystem::path& file) {
  Bitmap picture = TakeScreenshot();
  // A result other than 0 means failure. The temporary surface lives until the call has returned.
  if (IMG_SavePNG(SurfaceOver(picture).get(), file.c_str()) != 0) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}
