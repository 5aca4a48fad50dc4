/*
 * Creates one material on first use and sends it complements: a cut of 0.25 goes out as 0.75.
 */
#include "battle/visuals/sprite_clipping.h"

void SpriteClipping::Start() {
  // A cut made before the start survives, because clipRight is applied again.
  if (myRenderer) UpdateView();
}

void SpriteClipping::Init() {
  if (_tempMaterial) return;
  _tempMaterial = Material(shader);
  myRenderer->material = _tempMaterial;
}

void SpriteClipping::UpdateRightClipping(float value) {
  Init();
  clipRight = value;
  _tempMaterial.SetFloat(Material::PropertyId("_ClipRight"), 1 - value);
}

void SpriteClipping::UpdateAlpha(float alpha) {
  Init();
  _tempMaterial.SetFloat(Material::PropertyId("_Alpha"), 1 - alpha);
}

void SpriteClipping::UpdateView() {
  UpdateAlpha(1);
  UpdateRightClipping(clipRight);
}
