/// The root of an interface. It keeps its rectangle over the camera's whole view and scales it,
/// so that everything below is laid out in the units of the reference size.
#pragma once

#include <optional>

#include "engine/drawing/drawable.h"
#include "engine/scene/rect_transform.h"

class Canvas : public DrawGroup {
 public:
  /// The least sort order of a canvas; the battlefield stays below it.
  static constexpr int BASE_ORDER = 1000;

  Vec2 referenceSize{1080, 1920};
  /// 0 matches the reference's width and 1 its height. Unset, the canvas is never smaller than
  /// the reference in either direction.
  std::optional<float> match;

  /// Sizes the rectangle for the present screen; also done every frame.
  void Fit();

 private:
  friend class Runtime;
  static void FitAll();

  void OnEnable() override;
  void OnDisable() override;
};

/// A new canvas, already fitted. Higher layers draw, and take taps, above lower ones.
RectTransform& AddCanvas(Node& parent, std::string name, int layer = 0);
