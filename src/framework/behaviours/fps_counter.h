/// Applies a scene's frame-rate and screen-sleep settings, and can show the frame time.
#pragma once

#include "engine/scene/node.h"

class Text;

class FPS_Counter : public Component {
 public:
  bool isUseFRR = false;  // whether `frameRateTarget` applies
  bool isShowFPS = false;
  bool isRequestDontSleep = false;
  int frameRateTarget = 60;
  float deltaTime = 0;  // seconds, smoothed
  Ref<Text> label;

 private:
  void Start() override;
  void Update() override;
};

/// A counter with its label, on a new canvas above everything else.
FPS_Counter& AddFpsCounter(Node& parent);
