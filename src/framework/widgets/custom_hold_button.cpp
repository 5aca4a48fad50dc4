/*
 * Turns presses into single clicks or timed repeats. Pointer down starts the `Hold` routine, which
 * raises `onHold` at each interval, and pointer up stops it through `Clear`. `_canClick` keeps the
 * button's own click from also counting after a repeat.
 */
#include "framework/widgets/custom_hold_button.h"

namespace {

constexpr float RECLICK_DELAY = 0.2f;  // seconds of real time

}  // namespace

void CustomHoldButton::OnClickButton() {
  if (_canClick) CustomSelectButton::OnClickButton();
}

void CustomHoldButton::OnPointerDown(const PointerEvent&) {
  if (!IsSelect()) return;
  _isInvokedHold = false;
  _isPointerDown = true;
  if (!_holdCt) _holdCt = StartRoutine(Hold());
}

void CustomHoldButton::OnPointerUp(const PointerEvent&) {
  if (IsSelect()) _isPointerDown = false;
  Clear();
}

void CustomHoldButton::OnPointerClick(const PointerEvent&) {
  if (!IsSelect()) return;
  // After a hold, the `Clear` of pointer up has already reset the flag, so the release raises
  // `onHold` once more. Held for 0.6 seconds at the default interval, that makes repeats at 0.25
  // and 0.5 and one on release.
  if (!_isInvokedHold) InvokeHold();
  Clear();
}

Routine CustomHoldButton::Hold() {
  while (_isPointerDown) {
    co_await WaitSeconds(timeCdCallClick2);
    if (IsSelect()) InvokeHold();
    _canClick = false;
  }
}

void CustomHoldButton::InvokeHold() {
  onHold.Dispatch();
  _isInvokedHold = true;
}

void CustomHoldButton::Clear() {
  if (_isInvokedHold) {
    // Restarts the delay, so that an earlier call cannot allow clicks again too soon.
    _reClickTween.Kill();
    _reClickTween = tween::DelayedCall(
        this, RECLICK_DELAY, [this] { _canClick = true; }, TimeKind::Real);
  } else {
    _canClick = true;
  }
  if (!_holdCt) return;
  _holdCt.Stop();
  _holdCt = {};
  _isInvokedHold = false;
}
