/// Turns a node clockwise, evenly and without end, while it is enabled.
#pragma once

#include "engine/tweens/tween.h"

class AutoRotateObject : public Component {
 public:
  Ref<Node> rotateTrns;
  float rotateTime = 1;  // seconds per turn
  bool isIgnoreTimeScale = false;

 private:
  void OnEnable() override;
  void OnDisable() override { _rotateSeq.Kill(); }

  Tween _rotateSeq;
};
