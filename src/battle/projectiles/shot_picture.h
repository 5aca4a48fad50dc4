/// The picture of a shot, a child of the shot. It tumbles or, without spin, stays the right way up
/// when the shot flies to the left.
#pragma once

#include "engine/scene/component.h"

class ShotPicture : public Component {
 public:
  explicit ShotPicture(float spin) : _spin(spin) {}

 private:
  void LateUpdate() override;

  float _spin;  // degrees a second
};
