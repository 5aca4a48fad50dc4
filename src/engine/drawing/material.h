/// Named floats that change how a sprite or image is drawn. There are no custom shaders: the
/// drawing code understands the kinds listed here. Copies share their values.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

class Painter;

class Material {
 public:
  /// "_ClipRight" is the share shown from the left, "_Alpha" the share of opacity taken away.
  static constexpr std::string_view CLIPPED = "Sprites/Clipped";
  /// For an image: "_Progress" 0 covers its whole rectangle, 1 nothing of it.
  static constexpr std::string_view WIPE_CIRCLE = "Wipe/Circle";
  static constexpr std::string_view WIPE_DIAGONAL = "Wipe/Diagonal";
  static constexpr std::string_view WIPE_BLINDS = "Wipe/Blinds";

  /// No material: plain drawing.
  Material() = default;
  /// Throws for an unknown kind.
  explicit Material(std::string_view kind);

  /// Throws for an unknown name.
  static int PropertyId(std::string_view name);

  explicit operator bool() const { return _values != nullptr; }
  float GetFloat(int property) const;
  void SetFloat(int property, float value) const;
  Color GetColor() const;
  void SetColor(Color tint) const;
  bool operator==(const Material&) const = default;

  /// Calls `paint` with the colour to use, once for each piece of `area` that is shown, having
  /// cut the painter to that piece.
  template <class Paint>
  void Apply(Painter& painter, const Rect& area, Color color, const Paint& paint) const {
    if (!_values) return paint(color);
    PaintPieces(painter, area, color, std::cref(paint));
  }

 private:
  void PaintPieces(Painter& painter, const Rect& area, Color color,
                   const std::function<void(Color)>& paint) const;

  struct Values;
  std::shared_ptr<Values> _values;
};
