/// A sprite in a rectangle of the interface. A sprite with slice borders is stretched between
/// them; any other keeps its shape and is centred. Without a sprite the rectangle is filled with
/// the image's colour.
#pragma once

#include <string_view>

#include "engine/drawing/material.h"
#include "engine/drawing/sprite.h"
#include "engine/ui/graphic.h"

enum class FillMethod {
  Horizontal,  // from the left
  Vertical,    // from the bottom
  Radial,      // clockwise from the top
};

/// How a sprite without slice borders meets a rectangle of another shape.
enum class ImageFit { Contain, Cover, Stretch };

class Image : public Graphic {
 public:
  ImageFit fit = ImageFit::Contain;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Taps on pixels less opaque than this pass through.
  float alphaHitThreshold = 0;
  Material material;

  explicit Image(Sprite sprite = {}) : _sprite(sprite) {}

  Sprite GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = sprite; }
  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  /// The share that is shown, from 0 to 1.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  void Draw(Painter& painter) override;
  bool IsHit(Vec2 localPoint) const override;

 private:
  bool IsSliced() const;
  /// Where the picture lies in the node's space; it overflows the rectangle when it covers it.
  Rect PictureRect() const;
  void PaintFilled(Painter& painter, const Rect& area, Color color) const;
  void PaintPicture(Painter& painter, Color color) const;

  Sprite _sprite;
  float _fillAmount = 1;
};

/// An image on a new child of `parent`. An empty sprite name gives a plain rectangle.
Image& AddImage(Node& parent, std::string name, const Placement& placement,
                std::string_view sprite);
