/// Fades, or makes untouchable, a whole branch of the interface.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup : public Component {
 public:
  /// When false, taps pass through the branch.
  bool blocksRaycasts = true;
  /// When false, its buttons do not click.
  bool interactable = true;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

 private:
  float _alpha = 1;
};
