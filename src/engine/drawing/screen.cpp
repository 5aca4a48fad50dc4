/*
 * Keeps the window's shape, its settings and the main camera for the run, and converts between
 * screen pixels, which count downwards, and world units, which count upwards.
 */
#include "engine/drawing/screen.h"

#include "engine/core/per_run.h"

namespace {

struct ScreenShape {
  Vec2 size{1, 1};
  Margins unsafe;
};

// Its own inverse, so both conversions can multiply by it.
const Vec2 FLIP_Y{1, -1};

}  // namespace

Vec2 Screen::Size() { return PerRun<ScreenShape>().size; }

Rect Screen::SafeArea() {
  const auto& [size, unsafe] = PerRun<ScreenShape>();
  return {{unsafe.left, unsafe.bottom}, size - Vec2{unsafe.right, unsafe.top}};
}

ScreenSettings& Screen::Settings() { return PerRun<ScreenSettings>(); }

void Screen::Resize(Vec2 size, Margins unsafe) {
  // At least one pixel each way, so that the camera's scale is not zero when ScreenToWorld divides
  // by it.
  PerRun<ScreenShape>() = {glm::max(size, 1.f), unsafe};
}

Camera& Camera::Main() { return PerRun<Camera>(); }

Rect Camera::View() const {
  const Vec2 reach = Screen::Size() / (2 * PixelsPerUnit());
  return {position - reach, position + reach};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  return Screen::Size() / 2.f + (point - position) * FLIP_Y * PixelsPerUnit();
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  return position + (pixel - Screen::Size() / 2.f) * FLIP_Y / PixelsPerUnit();
}
