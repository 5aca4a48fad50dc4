/*
 * Draws styled text with pictures among its letters. The setters only mark the layout as stale;
 * `Layout` rebuilds it when it is next needed, so measuring, `InkBox` and drawing agree on where
 * each symbol stands. The shared sprites carry a version number, by which each text notices that
 * they were replaced. Symbol positions count from the rectangle's centre, which is added when they
 * are painted.
 */
#include "engine/ui/text.h"

#include "engine/core/per_run.h"
#include "engine/drawing/painter.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace {

struct InlineSprites {
  std::vector<Sprite> sprites;
  unsigned version = 0;
};

void PaintGlyph(Painter& painter, const PlacedSymbol& symbol, Vec2 center, float outline,
                Color color) {
  // The cache is asked for a size in pixels, while the area below stays in units: size 40 at 2
  // pixels a unit asks for 80 and is still drawn at 40.
  const GlyphPicture& glyph = GlyphCache::Shared().Get(
      symbol.character, symbol.isBold, symbol.size * painter.PixelsPerUnit(), outline);
  const Vec2 pen = center + symbol.position;
  const Rect area{pen + glyph.area.min * symbol.size, pen + glyph.area.max * symbol.size};
  painter.PaintRegion(glyph.region, area, color);
}

void PaintPicture(Painter& painter, const PlacedSymbol& symbol, Vec2 center, float alpha) {
  // The height follows from the width: a 60 by 40 sprite given width 30 reaches 15 by 10 from its
  // middle. A picture's position is its middle, a letter's is its pen.
  const Vec2 reach = symbol.sprite.Size() * (symbol.width / symbol.sprite.Size().x / 2);
  const Vec2 middle = center + symbol.position;
  painter.PaintStretched(symbol.sprite, {middle - reach, middle + reach},
                         Color::White().WithAlpha(alpha));
}

}  // namespace

Text::Text(std::string text, const TextStyle& style)
    : _text(std::move(text)), _layout(std::make_unique<TextLayout>()) {
  SetStyle(style);
}

// The header only declares `TextLayout`, and the `unique_ptr` needs the whole type to delete it.
Text::~Text() = default;

void Text::SetInlineSprites(std::vector<Sprite> sprites) {
  InlineSprites& shared = PerRun<InlineSprites>();
  shared.sprites = std::move(sprites);
  ++shared.version;
}

void Text::SetOwnSprites(std::vector<Sprite> sprites) {
  // An empty list brings the shared sprites back.
  _ownSprites = std::move(sprites);
  _isStale = true;
}

void Text::SetText(std::string_view text) {
  if (_text == text) return;
  _text = text;
  _isStale = true;
}

void Text::SetStyle(const TextStyle& style) {
  // The comparison must precede the assignment, and `|=` keeps an earlier change from being
  // forgotten. The colour is set even for an equal style, which undoes a separate `SetColor`.
  _isStale |= _style != style;
  _style = style;
  SetColor(style.color);
}

std::string Text::PlainText() const {
  std::vector<TextSymbol> symbols;
  // Parsing anew leaves the layout alone and needs no rectangle.
  ParseRichText(_text, _style, symbols);
  std::string plain;
  for (const TextSymbol& symbol : symbols) {
    if (!symbol.IsPicture()) AppendUtf8(plain, symbol.character);
  }
  return plain;
}

Vec2 Text::PreferredSize() const { return Layout().FullSize(); }

Rect Text::InkBox() const {
  // A line's capitals sit in its middle, about seven tenths of the size tall.
  constexpr float BELOW_BASELINE = 0.25f;
  // At size 40 a letter's box runs from 10 below its pen to 32 above it.
  constexpr float ABOVE_BASELINE = 0.8f;
  const Vec2 center = GetRect().LocalRect().Center();
  Rect ink{center, center};
  bool isEmpty = true;
  for (const PlacedSymbol& symbol : Layout().Symbols()) {
    const Vec2 half{symbol.width / 2, symbol.size / 2};
    const Vec2 low = symbol.sprite ? symbol.position - half
                                   : symbol.position - Vec2{0, BELOW_BASELINE * symbol.size};
    const Vec2 high = symbol.sprite
                          ? symbol.position + half
                          : symbol.position + Vec2{symbol.width, ABOVE_BASELINE * symbol.size};
    // The first symbol replaces the starting box, which is already at the centre, while symbols
    // are still measured from it.
    ink = isEmpty ? Rect{low, high} : Rect{glm::min(ink.min, low), glm::max(ink.max, high)};
    isEmpty = false;
  }
  if (!isEmpty) ink = {ink.min + center, ink.max + center};
  return ink;
}

const TextLayout& Text::Layout() const {
  const InlineSprites& shared = PerRun<InlineSprites>();
  const Vec2 size = GetRect().Size();
  // Nobody reports a resized rectangle or new shared sprites to the text, so both are compared
  // here.
  if (_isStale || _laidOutSize != size || _spritesVersion != shared.version) {
    _layout->Set(_text, _style, _ownSprites.empty() ? shared.sprites : _ownSprites, size);
    _laidOutSize = size;
    _spritesVersion = shared.version;
    _isStale = false;
  }
  return *_layout;
}

// All outlines go first, so that none cuts into the letter before it.
void Text::Draw(Painter& painter) {
  // The negated comparison also stops a scale that is not a number.
  if (Alpha() <= 0 || !(painter.PixelsPerUnit() > 0)) return;
  const std::vector<PlacedSymbol>& symbols = Layout().Symbols();
  const Vec2 center = GetRect().LocalRect().Center();
  const auto fillOf = [this](const PlacedSymbol& symbol) {
    // A colour from a tag replaces the graphic's, but still fades with its alpha.
    return symbol.color ? *symbol.color * Color::White().WithAlpha(Alpha()) : GetColor();
  };

  for (const PlacedSymbol& symbol : symbols) {
    if (symbol.sprite || _style.outline <= 0) continue;
    // Outlines overlap and show through a fading fill, so they fade ahead of it.
    const float alpha = fillOf(symbol).a;
    // For a fill at half alpha, an opaque outline is drawn at a quarter.
    const Color color = _style.outlineColor.WithAlpha(_style.outlineColor.a * alpha * alpha);
    PaintGlyph(painter, symbol, center, _style.outline, color);
  }
  for (const PlacedSymbol& symbol : symbols) {
    if (symbol.sprite) {
      PaintPicture(painter, symbol, center, Alpha());
    } else {
      PaintGlyph(painter, symbol, center, 0, fillOf(symbol));
    }
  }
}

Text& AddText(Node& parent, std::string name, const Placement& placement, std::string text,
              const TextStyle& style) {
  return parent.AddRect(std::move(name), placement).Add<Text>(std::move(text), style);
}
