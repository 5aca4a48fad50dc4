/// Feedback by scale: a node swells to a peak and settles back when it is pressed or shown.
#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/tweens/tween.h"

/// Punches when pressed, from whatever scale the node has then.
class ButtonEffect : public Component, public PointerHandler {
 public:
  float baseScale = 1;
  float scaleValue = 0.1f;   // the peak, above the base
  float scaleTime = 0.2f;    // seconds to the peak
  float easingTime = 0.03f;  // seconds back
  Ease ease = Ease::Linear;

  void OnPointerDown(const PointerEvent& event) override;

 private:
  Sequence _btnSequence;
};

class IUnitAnimation {
 public:
  virtual ~IUnitAnimation() = default;
  virtual void PlayAnimation(Node& target) = 0;
};

/// Counts real time.
class ScaleOnEnable : public IUnitAnimation {
 public:
  float startScale = 0;
  float maxScale = 1.1f;
  float baseScale = 1;
  float scaleTime = 0.2f;  // seconds to the peak
  Ease ease = Ease::Linear;

  void PlayAnimation(Node& target) override;

 private:
  Sequence _sequence;
};

class ScaleOnClick : public IUnitAnimation {
 public:
  float baseScale = 1;
  float scaleValue = 0.2f;  // the peak, above the base
  float scaleTime = 0.2f;   // seconds to the peak
  float easingTime = 0.1f;  // seconds back
  Ease ease = Ease::Linear;

  void PlayAnimation(Node& target) override;

 private:
  Sequence _btnSequence;
};

/// Plays whichever of the two animations it has been given.
class ScaleUnitAnimation : public Component, public PointerHandler {
 public:
  std::optional<ScaleOnEnable> scaleOnEnableData;
  std::optional<ScaleOnClick> scaleOnClick;
  bool isHasSoundClick = false;

  void OnPointerDown(const PointerEvent& event) override;

 private:
  void OnEnable() override;
};
