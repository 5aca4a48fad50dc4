/*
 * Turns sprite names into assets that are kept for the run and shared by every Sprite of the same
 * name. A name is split into file, group and recolour; the parsed document is looked up or read,
 * and the SVG text for that variant is stored with the size, pivot and borders. Documents are kept
 * apart from sprites, so several variants of one picture parse its file once. Sprites hold plain
 * pointers into the library, and an empty Sprite answers with zeros and an empty name.
 */
#include "engine/drawing/sprite.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"
#include "engine/drawing/sprite_asset.h"
#include "engine/drawing/svg_document.h"
#include "platform/json/json_record.h"
#include "platform/startup_error.h"

namespace {

using ColorSwaps = std::map<std::string, std::string>;

struct Recolors {
  Recolors() { ReadJsonFile(Assets::PathOf("art/recolors.json"), byName); }
  std::map<std::string, ColorSwaps> byName;
};

struct SpriteLibrary {
  std::map<std::string, SvgDocument> documents;  // by address
  // Sprites point at these values. A map does not move its entries when others are added, which a
  // vector or a flat map would do.
  std::map<std::string, SpriteAsset, std::less<>> sprites;
};

/// The parts of "units/clubman#head@red".
struct SpriteName {
  // The recolour must come off first, because it stands last: "units/clubman#head@red" gives
  // "red", then "head", then "art/units/clubman.svg". The other way round, the group would be
  // "head@red".
  explicit SpriteName(std::string_view name) {
    recolor = TakeSuffix(name, '@');
    group = TakeSuffix(name, '#');
    address = "art/" + std::string(name) + ".svg";
  }

  static std::optional<std::string> TakeSuffix(std::string_view& name, char mark) {
    const std::size_t at = name.find(mark);
    if (at == std::string_view::npos) return std::nullopt;
    std::string suffix(name.substr(at + 1));
    name = name.substr(0, at);
    return suffix;
  }

  std::string address;
  std::optional<std::string> group;
  std::optional<std::string> recolor;
};

/// Runs `read`, and turns a fault that it finds into an error that names the file.
template <class Read>
decltype(auto) NamingFile(const std::string& address, Read read) {
  try {
    return read();
  } catch (const std::runtime_error& fault) {
    throw StartupError(Assets::PathOf(address).string() + ": " + fault.what());
  }
}

const SvgDocument& DocumentAt(const std::string& address) {
  auto& documents = PerRun<SpriteLibrary>().documents;
  const auto known = documents.find(address);
  if (known != documents.end()) return known->second;
  std::string text = Assets::ReadText(address);
  // The return type is spelled out because a lambda would otherwise return a copy, and the caller
  // would get a reference to something already gone.
  return NamingFile(address, [&]() -> const SvgDocument& {
    // The document is parsed before it is added, so a malformed file leaves no entry behind.
    return documents.emplace(address, SvgDocument(std::move(text))).first->second;
  });
}

std::string VariantOf(const SvgDocument& document, const SpriteName& name) {
  std::optional<std::string> svg = name.group ? document.Group(*name.group) : document.Source();
  // Only a missing group can leave `svg` empty, so `name.group` is set here.
  if (!svg) throw std::runtime_error("has no top-level group " + *name.group);
  if (!name.recolor) return *svg;

  const auto& recolors = PerRun<Recolors>().byName;
  const auto swaps = recolors.find(*name.recolor);
  if (swaps == recolors.end()) throw std::runtime_error("there is no recolour " + *name.recolor);
  return RecolorSvg(std::move(*svg), swaps->second);
}

float ReadLength(const SvgDocument& document, const std::string& attribute) {
  // The lower limit also keeps ReadPivot from dividing by zero.
  const auto length = document.Numbers(attribute, 1);
  if (!length || length->front() < 1) throw std::runtime_error(attribute + " must be 1 or more");
  return length->front();
}

Vec2 ReadPivot(const SvgDocument& document, Vec2 size) {
  const auto pivot = document.Numbers("data-pivot", 2);
  // The file counts the pivot from the top left in SVG units, the sprite as a share from the lower
  // left: (50, 100) in a picture of 200 by 100 becomes (0.25, 0). Without the attribute it is the
  // centre.
  return pivot ? Vec2{(*pivot)[0] / size.x, 1 - (*pivot)[1] / size.y} : Vec2{0.5f, 0.5f};
}

Margins ReadSlice(const SvgDocument& document, Vec2 size) {
  const auto borders = document.Numbers("data-slice", 4);
  if (!borders) return {};
  const Margins slice{(*borders)[0], (*borders)[1], (*borders)[2], (*borders)[3]};
  // Opposite borders may meet but not overlap: 60 and 40 fit a width of 100, 60 and 41 do not.
  if (std::ranges::min(*borders) < 0 || slice.left + slice.right > size.x ||
      slice.top + slice.bottom > size.y) {
    throw std::runtime_error("data-slice does not fit the picture");
  }
  return slice;
}

SpriteAsset Load(std::string_view fullName) {
  const SpriteName name(fullName);
  const SvgDocument& document = DocumentAt(name.address);
  return NamingFile(name.address, [&] {
    // Size, pivot and slice come from the whole document even when the name picks a group, so that
    // a part lines up with its picture.
    const Vec2 size{ReadLength(document, "width"), ReadLength(document, "height")};
    return SpriteAsset{std::string(fullName), VariantOf(document, name), size,
                       ReadPivot(document, size), ReadSlice(document, size)};
  });
}

}  // namespace

Sprite::Sprite(std::string_view name) {
  auto& sprites = PerRun<SpriteLibrary>().sprites;
  auto known = sprites.find(name);
  // Load runs before the entry is made. If it throws, nothing is stored and the next request tries
  // again.
  if (known == sprites.end()) known = sprites.emplace(name, Load(name)).first;
  _asset = &known->second;
}

bool Sprite::Exists(std::string_view name) {
  const SpriteName parts(name);
  if (!Assets::Exists(parts.address)) return false;
  if (parts.recolor && !PerRun<Recolors>().byName.contains(*parts.recolor)) return false;
  // Reads the document only when a group is asked for, and leaves it in the library for a later
  // load.
  return !parts.group || DocumentAt(parts.address).Group(*parts.group);
}

const std::string& Sprite::Name() const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string NO_NAME;
  return _asset ? _asset->name : NO_NAME;
}

Vec2 Sprite::Size() const { return _asset ? _asset->size : Vec2{0, 0}; }

Vec2 Sprite::Pivot() const { return _asset ? _asset->pivot : Vec2{0, 0}; }

Margins Sprite::Slice() const { return _asset ? _asset->slice : Margins{}; }

float Sprite::AlphaAt(Vec2 share) const { return _asset ? _asset->AlphaAt(share) : 0; }
