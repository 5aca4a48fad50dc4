/// Components that adapt the interface to the device's screen. Each does so once.
#pragma once

#include "engine/scene/component.h"

/// Anchors its rectangle to the part of the screen that no notch or system bar covers.
class SafeArea : public Component {
 public:
  /// When set, the rectangle reaches the screen's edge on that side.
  bool includeBottom = false;
  bool includeTop = false;

 private:
  void Awake() override;
};

/// Makes its canvas match the height on a screen narrower than the base shape, else the width.
class ScaleResolution : public Component {
 public:
  float baseWidth = 1920;
  float baseHeight = 1080;

 private:
  void Start() override;
};
