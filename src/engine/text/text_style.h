/// How a text looks. Sizes are in the units of the text's rectangle.
#pragma once

#include "engine/core/color.h"

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 40;
  Color color = Color::White();
  bool bold = true;
  float outline = 0;  // width, as a share of the size
  Color outlineColor = Color::Black();
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = false;
  /// Shrinks the text until it fits its rectangle.
  bool shrinkToFit = true;

  constexpr TextStyle Sized(float newSize) const { return With(&TextStyle::size, newSize); }
  constexpr TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
  constexpr TextStyle Aligned(Align newAlign) const { return With(&TextStyle::align, newAlign); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wrap, true); }
  bool operator==(const TextStyle&) const = default;

 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};
