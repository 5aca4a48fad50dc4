/// The window and the camera that looks through it. Screen positions are pixels from the top left
/// corner; only the safe area counts from the bottom, as anchors do.
#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

struct ScreenSettings {
  int targetFrameRate = 60;
  bool mayDim = true;
};

class Screen {
 public:
  static Vec2 Size();
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  /// The part that no notch or system bar covers, from the bottom left corner.
  static Rect SafeArea();
  /// What the game asks of the window.
  static ScreenSettings& Settings();

  static void Resize(Vec2 size, Margins unsafe = {});
};

/// An orthographic camera: it shows a fixed height of the world, and as much width as fits.
struct Camera {
  static Camera& Main();

  float PixelsPerUnit() const { return Screen::Height() / (2 * orthographicSize); }
  Rect View() const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 pixel) const;

  Vec2 position{0, 0};
  /// Half the shown height, in world units.
  float orthographicSize = 7;
  Color background = Color::Black();
};
