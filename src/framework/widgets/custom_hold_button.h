/// A selectable button that repeats while it is held. While selected, a tap raises `onClick` and
/// then `onHold`; a hold raises `onHold` at every interval and once more on release, but no
/// `onClick`. While not selected it only clicks.
#pragma once

#include "framework/widgets/custom_select_button.h"

/// It takes drags so that a finger that slips does not hand the press to a list around it.
class CustomHoldButton : public CustomSelectButton, public PointerHandler, public DragHandler {
 public:
  float timeCdCallClick2 = 0.25f;  // seconds between repeats
  TypedSignal<> onHold;

  /// True during the repeats, and no longer for the `onHold` of a tap or a release.
  bool IsHeld() const { return _holdCt.IsRunning(); }

  void OnClickButton() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnEnable() override { Clear(); }

  Routine Hold();
  void InvokeHold();
  void Clear();

  RoutineHandle _holdCt;
  Tween _reClickTween;
  bool _isPointerDown = false;
  bool _isInvokedHold = false;
  bool _canClick = true;
};
