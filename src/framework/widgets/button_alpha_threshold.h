/// Lets taps pass through the clear parts of the image on its node.
#pragma once

#include "engine/ui/image.h"

class ButtonAlphaThreshold : public Component {
 public:
  float threshold = 0.1f;

 private:
  void Start() override { Ref(GetNode().Get<Image>())->alphaHitThreshold = threshold; }
};
