/*
 * Checks the markup in one pass and notes where its pieces stand, so that variants can be cut from
 * the text later. The constructor drives the scanner from tag to tag over a stack of open
 * elements: `Open` pushes, `Close` pops, sets the end and keeps gradients and top-level groups.
 * `Group` then joins the root's start tag, the gradients and one group. The offsets point into
 * `_text`, which must therefore stay unchanged after parsing.
 */
#include "engine/drawing/svg_document.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {
constexpr std::string_view SPACES = " \t\r\n";
}

/// Reads XML markup piece by piece.
class SvgDocument::Scanner {
 public:
  explicit Scanner(std::string_view text) : _text(text) {}

  std::size_t Position() const { return _position; }

  /// Moves to the next start or end tag, past text, comments and declarations.
  bool FindTag() {
    while (true) {
      // With no `<` left, `find` answers `npos`; the clamp turns that into the end of the text,
      // where the `substr` in `Take` is still valid.
      _position = std::min(_text.find('<', _position), _text.size());
      // `<!--` must be tried before `<!`, or a comment would end at the first `>` inside it.
      if (Take("<!--")) {
        TakeThrough("-->");
      } else if (Take("<?") || Take("<!")) {
        TakeThrough(">");
      } else {
        return _position < _text.size();
      }
    }
  }

  bool Take(std::string_view word) {
    if (!_text.substr(_position).starts_with(word)) return false;
    _position += word.size();
    return true;
  }

  void Expect(std::string_view word) {
    if (!Take(word)) Fail(fmt::format("{} is missing", word));
  }

  std::string TakeName() {
    const std::size_t end =
        std::min(_text.find_first_of(" \t\r\n<>/=\"'", _position), _text.size());
    if (end == _position) Fail("a name is missing");
    std::string name(_text.substr(_position, end - _position));
    _position = end;
    SkipSpaces();
    return name;
  }

  Attributes TakeAttributes() {
    Attributes attributes;
    // Stops at `/` or `>` without taking it, so the constructor can tell `<g/>` from `<g>`. A
    // repeated attribute keeps its last value.
    while (_position < _text.size() && _text[_position] != '/' && _text[_position] != '>') {
      std::string name = TakeName();
      Expect("=");
      SkipSpaces();
      attributes[std::move(name)] = TakeQuoted();
      SkipSpaces();
    }
    return attributes;
  }

  [[noreturn]] void Fail(std::string_view fault) const {
    const auto line = 1 + std::ranges::count(_text.substr(0, _position), '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, fault));
  }

 private:
  void SkipSpaces() {
    _position = std::min(_text.find_first_not_of(SPACES, _position), _text.size());
  }

  std::string_view TakeQuoted() {
    if (Take("'")) return TakeThrough("'");
    Expect("\"");
    return TakeThrough("\"");
  }

  /// Answers what stands before `ending`.
  std::string_view TakeThrough(std::string_view ending) {
    const std::size_t end = _text.find(ending, _position);
    if (end == std::string_view::npos) Fail(fmt::format("{} is missing", ending));
    const std::string_view taken = _text.substr(_position, end - _position);
    _position = end + ending.size();
    return taken;
  }

  std::string_view _text;
  std::size_t _position = 0;
};

SvgDocument::SvgDocument(std::string text) : _text(std::move(text)) {
  Scanner scanner(_text);
  std::vector<Element> open;
  while (scanner.FindTag()) {
    const std::size_t begin = scanner.Position();
    if (scanner.Take("</")) {
      const std::string name = scanner.TakeName();
      scanner.Expect(">");
      // Only the innermost open element may close: in `<g><path></g>` the `</g>` meets `path` and
      // fails.
      if (open.empty() || open.back().name != name) scanner.Fail("</" + name + "> closes nothing");
      Close(scanner.Position(), open);
      continue;
    }
    if (open.empty() && !_root.name.empty()) scanner.Fail("there is a second root");
    scanner.Expect("<");
    // Braces evaluate from left to right, so the name is taken before the attributes; function
    // arguments would not promise that order.
    Element element{scanner.TakeName(), scanner.TakeAttributes(), begin};
    const bool isEmpty = scanner.Take("/");
    scanner.Expect(">");
    element.end = scanner.Position();
    Open(std::move(element), isEmpty, open);
  }
  if (!open.empty()) scanner.Fail("<" + open.back().name + "> is not closed");
  if (_root.name != "svg") throw std::runtime_error("is no SVG picture");
}

void SvgDocument::Open(Element element, bool isEmpty, std::vector<Element>& open) {
  // Copied before the element closes, so `_root.end` stays behind the start tag while the copy on
  // the stack gets the real end.
  if (open.empty()) _root = element;
  open.push_back(std::move(element));
  if (isEmpty) Close(open.back().end, open);
}

void SvgDocument::Close(std::size_t end, std::vector<Element>& open) {
  Element element = std::move(open.back());
  open.pop_back();
  element.end = end;
  if (element.name.ends_with("Gradient")) {
    // Gradients are gathered from any depth, since a group may refer to one that stands outside
    // it.
    _gradients.append(_text, element.begin, end - element.begin);
  } else if (element.name == "g" && open.size() == 1) {
    // The element is already popped, so a single one left on the stack is the root as its parent.
    // The first of two equal ids wins; a group without an id lands under the empty string, which
    // `Group` refuses.
    _groups.emplace(element.attributes["id"], element);
  }
}

std::optional<std::vector<float>> SvgDocument::Numbers(std::string_view attribute,
                                                       std::size_t count) const {
  const auto found = _root.attributes.find(attribute);
  if (found == _root.attributes.end()) return std::nullopt;

  const std::string& text = found->second;
  std::vector<float> numbers;
  std::size_t position = text.find_first_not_of(SPACES);
  while (position != std::string::npos) {
    float number = 0;
    // `0.5 1` gives two numbers and ends at `npos`. `0,5` gives 0, then fails at the comma and
    // leaves `position` there, which the check after the loop turns into an error.
    const auto [end, error] = std::from_chars(&text[position], text.data() + text.size(), number);
    if (error != std::errc() || !std::isfinite(number)) break;
    numbers.push_back(number);
    position = text.find_first_not_of(SPACES, end - text.data());
  }
  if (position != std::string::npos || numbers.size() != count) {
    throw std::runtime_error(fmt::format("{} must be {} number(s)", attribute, count));
  }
  return numbers;
}

std::optional<std::string> SvgDocument::Group(std::string_view id) const {
  const auto found = _groups.find(id);
  if (id.empty() || found == _groups.end()) return std::nullopt;
  const auto markup = [this](const Element& element) {
    return std::string_view(_text).substr(element.begin, element.end - element.begin);
  };
  return fmt::format("{}<defs>{}</defs>{}</svg>", markup(_root), _gradients, markup(found->second));
}

std::string RecolorSvg(std::string svg, const std::map<std::string, std::string>& swaps) {
  constexpr std::size_t COLOR_LENGTH = std::string_view("#rrggbb").size();
  // Going on at `at + 1` passes over the colour just put in, so a swap of red to blue and one of
  // blue to red can stand together.
  for (std::size_t at = svg.find('#'); at != std::string::npos; at = svg.find('#', at + 1)) {
    std::string color = svg.substr(at, COLOR_LENGTH);
    // The mask keeps a byte above 127 from reaching `tolower` as a negative number, which would be
    // undefined.
    for (char& digit : color) digit = static_cast<char>(std::tolower(digit & 0xff));
    const auto swap = swaps.find(color);
    if (swap != swaps.end()) svg.replace(at, COLOR_LENGTH, swap->second);
  }
  return svg;
}

Bitmap RasterizeSvg(std::string_view svg, int width) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      IMG_LoadSizedSVG_RW(source, width, 0), SDL_FreeSurface);
  // The surface has its own pixels by now, and closing before the check releases the source on
  // failure too.
  SDL_RWclose(source);
  if (!surface) throw std::runtime_error(fmt::format("cannot rasterise: {}", IMG_GetError()));

  Bitmap bitmap(std::min(width, surface->w), surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* rgba = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < bitmap.width; ++x, rgba += sizeof(Pixel)) {
      if (rgba[3] != 0) bitmap.At(x, y) = Pixel::Premultiply(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
  }
  return bitmap;
}
