/*
 * Lays a text out in three stages: parse it into symbols, measure each one unscaled, then break
 * lines and place them at a chosen scale. The measures do not depend on the scale, so every trial
 * of a smaller one only breaks the lines again. BreakLines overwrites `_lines` and
 * `_hasSplitWord`, which therefore belong to the latest scale tried; Place breaks once more at the
 * final scale before it reads them.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/text/font.h"

namespace {

// Shares of the font size.
constexpr float LINE_GAP = 0.14f;
constexpr float PICTURE_HEIGHT = 1.1f;

// Letters and words move apart by these shares of their outline, which would else clog the gaps.
constexpr float OUTLINE_TRACKING = 0.2f;
constexpr float OUTLINE_WORD_GAP = 0.5f;

constexpr float SMALLEST_SCALE = 0.05f;
/// A text would sooner shrink this far than have a word split over two lines.
constexpr float WHOLE_WORD_SCALE = 0.6f;
constexpr int SHRINK_STEPS = 9;
/// So that a text always fits a box of its own preferred size, whatever the rounding.
constexpr float SLACK = 1.0001f;

// No limit becomes the largest float, so the comparisons need no special case.
float Limit(float side) { return side > 0 ? side * SLACK : std::numeric_limits<float>::max(); }

bool IsBlank(const TextSymbol& symbol) { return symbol.character == U' '; }
bool IsBreak(const TextSymbol& symbol) { return symbol.character == U'\n'; }

// Pictures (0), breaks and blanks all fail the test against a space. The weights must match
// because a kerning value comes from a single font.
bool CanKern(const TextSymbol& left, const TextSymbol& right) {
  return left.character > U' ' && right.character > U' ' && left.isBold == right.isBold;
}

/// The share of the spare room that lies before the text: 0, a half or 1.
template <class Alignment>
float ShareBefore(Alignment alignment) {
  // Relies on the order of the enumerators: Left and Top are 0, Center and Middle 1, Right and
  // Bottom 2.
  return static_cast<int>(alignment) / 2.f;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, std::span<const Sprite> sprites,
                     Vec2 box) {
  _style = style;
  _box = box;
  ParseRichText(text, style, _symbols);
  Measure(sprites);
  // Taken at scale 1 before any fitting, since later calls of BreakLines replace the lines.
  _fullSize = BreakLines(1);
  Place(style.shrinkToFit ? FittingScale() : 1);
}

void TextLayout::Measure(std::span<const Sprite> sprites) {
  // Resets every entry to zero width, which is what breaks and pictures without a sprite keep.
  _measures.assign(_symbols.size(), {});
  for (std::size_t i = 0; i < _symbols.size(); ++i) {
    const TextSymbol& symbol = _symbols[i];
    Measured& measured = _measures[i];
    if (symbol.IsPicture()) {
      if (symbol.spriteIndex >= std::ssize(sprites) || !sprites[symbol.spriteIndex]) continue;
      measured.sprite = sprites[symbol.spriteIndex];
      const Vec2 shape = measured.sprite.Size();
      measured.width = symbol.size * PICTURE_HEIGHT * shape.x / shape.y;
    } else if (!IsBreak(symbol)) {
      Font& font = Font::Get(symbol.isBold);
      measured.width = symbol.size * font.Advance(symbol.character);
      if (IsBlank(symbol)) measured.width += symbol.size * _style.outline * OUTLINE_WORD_GAP;
      measured.kerning = symbol.size * _style.outline * OUTLINE_TRACKING;
      // Measured before the lines are known, so the kerning is kept apart from the width and left
      // out for the first symbol of a line.
      if (i > 0 && CanKern(_symbols[i - 1], symbol)) {
        measured.kerning += symbol.size * font.Kerning(_symbols[i - 1].character, symbol.character);
      }
    }
  }
}

Vec2 TextLayout::BreakLines(float scale) {
  const float outlines = 2 * _style.outline * _style.size;
  // The limit is in unscaled units: at scale 0.5 a box 200 wide holds 400 units of text. The
  // outline takes its share on both sides.
  const float widthLimit = Limit(_style.wrap ? _box.x / scale : 0) - outlines;
  _lines.clear();
  _hasSplitWord = false;
  for (std::size_t next = 0; next < _symbols.size();) next = BreakLine(next, widthLimit);
  // Without this, the count of gaps below would wrap around for an empty text.
  if (_lines.empty()) return {0, 0};

  Vec2 size{0, LINE_GAP * _style.size * (_lines.size() - 1)};
  for (const Line& line : _lines) {
    size = {std::max(size.x, line.width + outlines), size.y + line.height};
  }
  return size * scale;
}

std::size_t TextLayout::BreakLine(std::size_t first, float widthLimit) {
  std::size_t wordStart = first;
  float width = 0;
  for (std::size_t i = first; i < _symbols.size(); ++i) {
    if (IsBreak(_symbols[i])) {
      AddLine(first, i);
      // Skips the break itself. A break at the very end of the text thus opens no further line.
      return i + 1;
    }
    width += _measures[i].width + (i > first ? _measures[i].kerning : 0);
    if (IsBlank(_symbols[i])) {
      // Blanks never overflow a line; they only mark where the next word may start.
      wordStart = i + 1;
    } else if (width > widthLimit && i > first) {
      // No blank since the start of the line means that the word itself must be split, before
      // symbol i. Otherwise the whole word moves down: in `ab cd` overflowing at `d`, the next
      // line starts at `c`. Since i > first, each line takes at least one symbol and the loop in
      // BreakLines ends.
      _hasSplitWord |= wordStart == first;
      const std::size_t end = wordStart == first ? i : wordStart;
      AddLine(first, end);
      return end;
    }
  }
  AddLine(first, _symbols.size());
  return _symbols.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
  while (end > first && IsBlank(_symbols[end - 1])) --end;
  // Starting from the first symbol's size gives an empty line its height; for a blank line that
  // symbol is the break itself.
  Line line{first, end, 0, _symbols[first].size};
  for (std::size_t i = first; i < end; ++i) {
    const TextSymbol& symbol = _symbols[i];
    line.width += _measures[i].width + (i > first ? _measures[i].kerning : 0);
    line.height = std::max(line.height, symbol.size);
    if (symbol.IsPicture() || IsBlank(symbol)) continue;
    const float capitalHeight = symbol.size * Font::Get(symbol.isBold).CapitalHeight();
    line.capitalHeight = std::max(line.capitalHeight, capitalHeight);
  }
  _lines.push_back(line);
}

bool TextLayout::Fits(float scale) {
  const Vec2 size = BreakLines(scale);
  // Must follow BreakLines, which sets the flag for this scale.
  if (_hasSplitWord && scale > WHOLE_WORD_SCALE) return false;
  return size.x <= Limit(_box.x) && size.y <= Limit(_box.y);
}

float TextLayout::FittingScale() {
  if (Fits(1)) return 1;
  // Returned untested if no trial fits, so the text may then still overflow.
  float fitting = SMALLEST_SCALE;
  float tooLarge = 1;
  // Each step halves the range from 0.05 to 1; nine leave an error below 0.002. `fitting` only
  // moves to scales that passed.
  for (int step = 0; step < SHRINK_STEPS; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (Fits(middle) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

void TextLayout::Place(float scale) {
  const Vec2 size = BreakLines(scale);
  const float room = _box.x - 2 * _style.outline * _style.size * scale;
  float top = _box.y / 2 - (_box.y - size.y) * ShareBefore(_style.verticalAlign);
  _placed.clear();
  for (const Line& line : _lines) {
    // Measured from the box's centre. With a box 200 wide, no outline and a line of 120, left
    // gives -100, centre -60 and right -20.
    const float left = (room - line.width * scale) * ShareBefore(_style.align) - room / 2;
    PlaceLine(line, {left, top - line.height * scale / 2}, scale);
    top -= (line.height + LINE_GAP * _style.size) * scale;
  }
}

void TextLayout::PlaceLine(const Line& line, Vec2 leftMiddle, float scale) {
  float pen = 0;
  for (std::size_t i = line.first; i < line.end; ++i) {
    const auto& [sprite, kerning, width] = _measures[i];
    if (i > line.first) pen += kerning;
    if (sprite || _symbols[i].character > U' ') {
      // Lowers the baseline by half the line's tallest capital, so letters of mixed sizes share
      // one baseline.
      const Vec2 offset = sprite ? Vec2{pen + width / 2, 0} : Vec2{pen, -line.capitalHeight / 2};
      _placed.push_back({_symbols[i], sprite, leftMiddle + offset * scale, width * scale});
      // The copied symbol still has its unscaled size.
      _placed.back().size *= scale;
    }
    pen += width;
  }
}
