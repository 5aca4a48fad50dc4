/// The tutorial's hand. It points at its control from the first side where, over its whole bob,
/// it stays on the screen and covers no words: neither the control's nor its neighbours'.
#pragma once

#include "engine/scene/rect_transform.h"

class PointingHand : public Component {
 public:
  /// Spans the screen; boxes are in its units.
  Ref<RectTransform> screen;
  /// How far the fingertip reaches into the control, and how far the bob draws the hand back.
  float dip = 30;
  float bob = 54;

  /// Chooses the side, from the words on the screen now.
  void Aim(const Rect& control);
  /// Keeps to that side of a control that moves.
  void Follow(const Rect& control);
  /// What the hand sweeps over.
  Rect Reach() const { return _reach; }

 private:
  struct Pose {
    float angle = 0;  // degrees clockwise from pointing down from above
    float scale = 1;
  };

  Pose _pose;
  Rect _reach;
};
