/// Cuts a sprite away from the right, through a material of its own.
#pragma once

#include <string>

#include "engine/drawing/sprite_renderer.h"

class SpriteClipping : public Component {
 public:
  std::string shader{Material::CLIPPED};
  /// 0 shows all of the sprite, 1 nothing.
  float clipRight = 0;
  Ref<SpriteRenderer> myRenderer;

  void Init();
  void UpdateRightClipping(float value);
  void UpdateAlpha(float alpha);
  /// Fully opaque, and cut at `clipRight`.
  void UpdateView();

 private:
  void Start() override;

  Material _tempMaterial;
};
