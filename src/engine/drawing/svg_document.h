/// The text of an SVG file, checked to be well formed, and the few edits that make its variants.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/drawing/bitmap.h"

class SvgDocument {
 public:
  /// Throws `std::runtime_error`, saying what is wrong and on which line.
  explicit SvgDocument(std::string text);

  const std::string& Source() const { return _text; }
  /// The numbers in an attribute of the root, or nothing without it. Throws for another count.
  std::optional<std::vector<float>> Numbers(std::string_view attribute, std::size_t count) const;
  /// A document of only that top-level group, or nothing when there is none.
  std::optional<std::string> Group(std::string_view id) const;

 private:
  using Attributes = std::map<std::string, std::string, std::less<>>;

  struct Element {
    std::string name;
    Attributes attributes;
    std::size_t begin = 0;
    std::size_t end = 0;
  };
  class Scanner;

  void Open(Element element, bool isEmpty, std::vector<Element>& open);
  void Close(std::size_t end, std::vector<Element>& open);

  std::string _text;
  Element _root;  // spans its start tag only
  std::map<std::string, Element, std::less<>> _groups;
  std::string _gradients;
};

/// Swaps colours written as "#rrggbb"; the keys of `swaps` are in lower case.
std::string RecolorSvg(std::string svg, const std::map<std::string, std::string>& swaps);

/// The picture scaled to `width` pixels; a last row that it covers only in part is included.
Bitmap RasterizeSvg(std::string_view svg, int width);
