/// What marks a step's control: the arrow, and the base that it shares with the spotlight. A guide
/// catches no taps, and listens to the control only for as long as it is shown.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/rect_transform.h"

class PointingHand;
class TutorialStep;

/// Hears the first click on its object, beside the object's own handlers, and then removes itself.
class TutorialClickHandler : public Component, public PointerHandler {
 public:
  void SetClickAction(std::function<void()> action) { _onClick = std::move(action); }
  void OnPointerClick(const PointerEvent&) override;

 private:
  std::function<void()> _onClick;
};

class TutorialGuide : public Component {
 public:
  Ref<PointingHand> hand;

  /// Marks the step complete and hides the guide.
  void MarkComplete();
  /// The control and the hand that points at it, in the units of the hand's screen; empty while
  /// the guide serves no control.
  Rect Reach() const;

 protected:
  /// Shows the guide and keeps it on `control`.
  void Serve(RectTransform& control, TutorialStep& step);

 private:
  void OnDisable() override;
  void LateUpdate() override;

  virtual void Follow(const RectTransform& control) = 0;

  Ref<RectTransform> _control;
  Ref<TutorialClickHandler> _handler;
  TutorialStep* _step = nullptr;  // the catalogue's
};

/// Follows its control from the tutorial's own layer, where nothing covers or clips it.
class TutorialArrow : public TutorialGuide {
 public:
  Ref<RectTransform> arrowTrs;

  void ShowViews(RectTransform& destination, TutorialStep& step) { Serve(destination, step); }

 private:
  void Follow(const RectTransform& control) override;
};

/// The box that `rect` takes up on the screen, in the units of `space`.
Rect BoxWithin(const Node& space, const RectTransform& rect);
/// Where the letters of every text that is shown stand, in the units of `space`.
std::vector<Rect> WordsWithin(const Node& space);
