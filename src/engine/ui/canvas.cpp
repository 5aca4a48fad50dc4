/*
 * Keeps each enabled canvas centred on the main camera and as large as the screen, measured in
 * reference units. Enabling fits a canvas and lists it for `FitAll`; disabling takes it off the
 * list.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/per_run.h"
#include "engine/drawing/screen.h"

namespace {
struct ActiveCanvases : std::vector<Canvas*> {};
}  // namespace

void Canvas::OnEnable() {
  Fit();
  PerRun<ActiveCanvases>().push_back(this);
}

void Canvas::OnDisable() { std::erase(PerRun<ActiveCanvases>(), this); }

void Canvas::FitAll() {
  for (Canvas* canvas : PerRun<ActiveCanvases>()) canvas->Fit();
}

void Canvas::Fit() {
  const Vec2 ratio = Screen::Size() / referenceSize;
  // A 1080 by 2400 screen has ratios 1 and 1.25 to the default reference. Unset, `match` takes 1,
  // giving a canvas of 1080 by 2400 units.
  const float pixelsPerUnit = match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match)
                                    : std::min(ratio.x, ratio.y);
  const Camera& camera = Camera::Main();
  RectTransform& rect = GetRect();
  // The parent's own scale is divided out, so the canvas covers the view wherever it hangs.
  const Affine toParent = rect.Parent() ? rect.Parent()->ToWorld().Inverse() : Affine{};
  const float scale = glm::length(toParent.xAxis) * pixelsPerUnit / camera.PixelsPerUnit();

  rect.SetPlacement(place::Center(toParent.Point(camera.position), Screen::Size() / pixelsPerUnit));
  if (rect.LocalScale() != Vec2{scale, scale}) rect.SetLocalScale(scale);
}

RectTransform& AddCanvas(Node& parent, std::string name, int layer) {
  RectTransform& rect = parent.AddRect(std::move(name), {});
  Canvas& canvas = rect.Add<Canvas>();
  canvas.sortOrder = Canvas::BASE_ORDER + layer;
  canvas.Fit();
  return rect;
}
