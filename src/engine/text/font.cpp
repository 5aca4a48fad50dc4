#include "engine/text/font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <string>
#include <unordered_map>

#include "engine/core/per_run.h"
#include "engine/drawing/surface.h"
#include "engine/text/utf8.h"
#include "platform/startup_error.h"

namespace {

/// The library measures in whole pixels, so it is asked at a size where one no longer matters.
constexpr int MEASURING_SIZE = 1000;
constexpr char32_t STAND_IN = U'?';

struct Library {
  Library() {
    if (TTF_Init() != 0) throw StartupError(fmt::format("cannot draw text: {}", TTF_GetError()));
  }
  ~Library() { TTF_Quit(); }
};

struct Fonts {
  // Must stay the first member: it starts the library before the fonts open and shuts it down
  // after they have closed.
  Library library;
  Font regular{"LeagueSpartan-SemiBold.otf"};
  Font bold{"LeagueSpartan-ExtraBold.otf"};
};

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle Open(const char* fileName) {
  // SDL allocates this string and gives null on failure; the path is then relative to the working
  // directory.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
  const std::string path = fmt::format("{}fonts/{}", folder ? folder.get() : "", fileName);
  FontHandle font(TTF_OpenFont(path.c_str(), MEASURING_SIZE), TTF_CloseFont);
  if (!font) throw StartupError(fmt::format("{}: the font is missing or malformed", path));
  // Hinting would bend the outlines to each size's pixel grid, and drawn glyphs would drift from
  // the widths measured at the large size.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

/// In pixels from the pen on the baseline.
struct Metrics {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
};

Metrics Measure(TTF_Font* font, char32_t character) {
  // The zeros remain if the library cannot measure the glyph, which then counts as empty.
  Metrics metrics;
  TTF_GlyphMetrics32(font, character, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top,
                     &metrics.advance);
  return metrics;
}

// The typeface keeps its kerning where only the shaper reads it, so a pair is set and compared
// with the width that it would have unkerned.
int MeasureKerning(TTF_Font* font, char32_t left, char32_t right) {
  std::string pair;
  AppendUtf8(pair, left);
  AppendUtf8(pair, right);
  int width = 0;
  if (TTF_SizeUTF8(font, pair.c_str(), &width, nullptr) != 0) return 0;
  const Metrics first = Measure(font, left);
  const Metrics second = Measure(font, right);
  // The library's width runs from the pen, or from ink left of it, to the second glyph's advance
  // or ink, whichever is further. With advances of 600 and 500, no overhanging ink and a width of
  // 1060, the kerning is -40.
  return width + std::min(first.left, 0) - first.advance - std::max(second.advance, second.right);
}

int AlphaAt(const SDL_Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
  const auto* pixels = static_cast<const Uint32*>(surface.pixels);
  // The pitch is in bytes and a pixel has four. Alpha is the top byte, so the shift leaves nothing
  // else.
  return static_cast<int>(pixels[y * (surface.pitch / 4) + x] >> surface.format->Ashift);
}

}  // namespace

struct Font::Face {
  char32_t Shown(char32_t character) const {
    return TTF_GlyphIsProvided32(measuring.get(), character) ? character : STAND_IN;
  }

  FontHandle measuring;
  FontHandle drawing;
  int drawingSize = MEASURING_SIZE;
  float capitalHeight = 0;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;
};

void Font::LoadAll() { PerRun<Fonts>(); }

Font& Font::Get(bool isBold) { return isBold ? PerRun<Fonts>().bold : PerRun<Fonts>().regular; }

Font::Font(const char* fileName)
    : _face(std::make_unique<Face>(Face{Open(fileName), Open(fileName)})) {
  // The height of a flat-topped capital above the baseline: 700 pixels would give 0.7.
  _face->capitalHeight = Measure(_face->measuring.get(), U'H').top / float{MEASURING_SIZE};
}

Font::~Font() = default;

float Font::CapitalHeight() const { return _face->capitalHeight; }

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = _face->advances.try_emplace(character);
  if (isNew) {
    const Metrics metrics = Measure(_face->measuring.get(), _face->Shown(character));
    entry->second = metrics.advance / float{MEASURING_SIZE};
  }
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // The left character fills the upper 32 bits, so AV and VA have separate entries. It is widened
  // before the shift, which would overflow 32 bits.
  const auto [entry, isNew] = _face->kernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) {
    const int pixels =
        MeasureKerning(_face->measuring.get(), _face->Shown(left), _face->Shown(right));
    entry->second = pixels / float{MEASURING_SIZE};
  }
  return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t character, int pixelSize) {
  TTF_Font* font = _face->drawing.get();
  // A change of size discards the library's cached glyphs, so it is made only when needed.
  if (_face->drawingSize != pixelSize) TTF_SetFontSize(font, pixelSize);
  _face->drawingSize = pixelSize;

  const char32_t shown = _face->Shown(character);
  const Metrics ink = Measure(font, shown);
  // A blank such as the space has no ink box and yields an empty bitmap; its width still comes
  // from Advance.
  if (ink.right <= ink.left || ink.top <= ink.bottom) return {};
  const Surface line(TTF_RenderGlyph32_Blended(font, shown, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!line) return {};

  // The library sets the glyph on a whole line, which it widens for ink beyond the left or top.
  const int inkLeft = std::max(ink.left, 0);
  // Rows count down from the top of the line: with an ascent of 80, ink that tops out at 70 starts
  // in row 10, and ink reaching 85 starts in row 0.
  const int inkTop = std::max(TTF_FontAscent(font) - ink.top, 0);
  Bitmap bitmap(ink.right - ink.left, ink.top - ink.bottom);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      bitmap.At(x, y) = Pixel::Premultiply(255, 255, 255, AlphaAt(*line, inkLeft + x, inkTop + y));
    }
  }
  // The offset leads from the pen on the baseline to the bitmap's upper left corner, with y
  // upward.
  return {std::move(bitmap), Vec2(ink.left, ink.top)};
}
