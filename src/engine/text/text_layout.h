/// Sets a text into a box: breaks it into lines, shrinks it until it fits, and aligns it.
///
/// A line is as tall as its font size, with the capitals in its very middle. The typeface's own
/// line would leave them sitting high.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/drawing/sprite.h"
#include "engine/text/rich_text.h"

/// A symbol in its place, from the centre of the box and at the size it is shown.
struct PlacedSymbol : TextSymbol {
  Sprite sprite;
  /// The pen on the baseline for a character, the centre for a picture.
  Vec2 position;
  float width = 0;
};

class TextLayout {
 public:
  /// A side of the box that is not positive sets no limit. Keeps its memory from call to call.
  void Set(std::string_view text, const TextStyle& style, std::span<const Sprite> sprites,
           Vec2 box);

  /// Only what leaves ink.
  const std::vector<PlacedSymbol>& Symbols() const { return _placed; }
  /// The size before any shrinking, with the outline on both sides.
  Vec2 FullSize() const { return _fullSize; }

 private:
  struct Measured {
    Sprite sprite;
    float kerning = 0;  // against the symbol before it on the same line
    float width = 0;
  };
  struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    float height = 0;
    float capitalHeight = 0;
  };

  void Measure(std::span<const Sprite> sprites);
  /// Breaks the lines for a text shown at `scale`, and answers the size they then take.
  Vec2 BreakLines(float scale);
  /// Adds the line that starts at `first`, and answers where the next one does.
  std::size_t BreakLine(std::size_t first, float widthLimit);
  void AddLine(std::size_t first, std::size_t end);
  bool Fits(float scale);
  float FittingScale();
  void Place(float scale);
  void PlaceLine(const Line& line, Vec2 leftMiddle, float scale);

  TextStyle _style;
  Vec2 _box;
  Vec2 _fullSize;
  bool _hasSplitWord = false;
  std::vector<TextSymbol> _symbols;
  std::vector<Measured> _measures;
  std::vector<Line> _lines;
  std::vector<PlacedSymbol> _placed;
};
