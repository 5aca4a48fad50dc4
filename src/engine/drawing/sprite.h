/// A picture under `assets/art/`, named as `docs/art.md` explains. A sprite is a small value; its
/// file is read once a run and rasterised when it is first drawn at some size.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"

struct SpriteAsset;

class Sprite {
 public:
  /// SVG units to one unit of the world.
  static constexpr float UNITS_PER_WORLD_UNIT = 100;

  /// No picture.
  Sprite() = default;
  /// Throws `StartupError`, naming the file, when it is missing or malformed.
  explicit Sprite(std::string_view name);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return _asset != nullptr; }
  const std::string& Name() const;
  /// In SVG units.
  Vec2 Size() const;
  /// A share of the size, from the lower left corner.
  Vec2 Pivot() const;
  /// The nine-slice borders in SVG units; all zero for a plain picture.
  Margins Slice() const;
  /// The opacity at a share of the size, from the lower left corner.
  float AlphaAt(Vec2 share) const;

  SpriteAsset* Asset() const { return _asset; }
  bool operator==(const Sprite&) const = default;

 private:
  SpriteAsset* _asset = nullptr;  // owned by the run
};
