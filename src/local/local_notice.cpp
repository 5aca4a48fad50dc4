/*
 * Runs the bar down in real time, since the screen holds the game's time, and ends the notice at
 * zero or at a tap.
 */
#include "local/local_notice.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

void LocalNotice::Awake() {
  close->onClick.AddListener(this, &LocalNotice::End);
  _shownAt = Time::RealSinceStartup();
  progress->SetFillAmount(1);
}

void LocalNotice::Update() {
  // After one second of the three, about two thirds of the bar is left.
  const double left = DURATION - (Time::RealSinceStartup() - _shownAt) - Time::TOLERANCE;
  progress->SetFillAmount(static_cast<float>(left / DURATION));
  if (left <= 0) End();
}

void LocalNotice::End() {
  Dismiss();
  if (_onClosed) _onClosed();
}
