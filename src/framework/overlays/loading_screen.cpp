/*
 * Plays the door cover as tween sequences with callbacks at fixed points. Create clears the
 * callback slots, so it comes before the setters, which return the object for chaining, and one of
 * the two start methods comes last. Both start methods go through Restart, which ends a running
 * cover and resets the parts. The short run is a single sequence; the long one is a routine that
 * shuts the doors, waits for _funcLoadingComplete and then opens them.
 */
#include "framework/overlays/loading_screen.h"

#include "engine/ui/image.h"

namespace {

constexpr float LOCKED_ANGLE = 90;

/// A step that calls whatever `slot` holds by then.
LoadingAnimation::Callback Calling(const LoadingAnimation::Callback& slot) {
  // The slot is held by reference, so a callback set after the start still counts if its step has
  // not come yet. The slot must outlive the sequence, as the members passed here do.
  return [&slot] {
    // The copy keeps the function alive if it calls Create, which empties the slots.
    if (const auto callback = slot) callback();
  };
}

}  // namespace

LoadingAnimation& LoadingAnimation::Create() {
  // _funcLoadingComplete is not reset, so the function given for an earlier cover stays in force
  // until SetFuncComplete replaces it.
  _onStartShow = _onHiddenScreen = _onStartHideLoading = _onCompleteLoading = nullptr;
  ResetParts();
  return *this;
}

LoadingAnimation& LoadingAnimation::SetFuncComplete(std::function<bool()> func) {
  _funcLoadingComplete = std::move(func);
  return *this;
}

LoadingAnimation& LoadingAnimation::SetStartShowCallBack(Callback onStartShow) {
  _onStartShow = std::move(onStartShow);
  return *this;
}

LoadingAnimation& LoadingAnimation::SetOnHideScreenCallBack(Callback onHideScreen) {
  _onHiddenScreen = std::move(onHideScreen);
  return *this;
}

LoadingAnimation& LoadingAnimation::SetStartHideLoadingCallBack(Callback onStartHideLoading) {
  _onStartHideLoading = std::move(onStartHideLoading);
  return *this;
}

LoadingAnimation& LoadingAnimation::SetCompleteLoadingCallBack(Callback onComplete) {
  _onCompleteLoading = std::move(onComplete);
  return *this;
}

void LoadingAnimation::StartShowLongTime() {
  Restart();
  _showCt = StartRoutine(ShowUntilLoaded());
}

void LoadingAnimation::StartShowShortTime() {
  Restart();
  // The hidden-screen callback sits inside the door sequence, so it comes as the doors meet, and
  // the wheel joins the door movement as a whole. With the default times the run takes 0.35 + 0.45
  // + 0.2 + 0.45 + 0.35 = 1.8 seconds.
  _sequence = tween::NewSequence(this)
                  .AppendCallback(Calling(_onStartShow))
                  .Append(MoveDoors(0).AppendCallback(Calling(_onHiddenScreen)))
                  .Join(TurnWheel(LOCKED_ANGLE))
                  .Append(TurnLightOff())
                  .AppendInterval(timeDelayWaitOnRotateComplete)
                  .Append(TurnLightOn())
                  .Join(TurnWheel(0))
                  .AppendCallback(Calling(_onStartHideLoading))
                  .Append(MoveDoors(doorStartPos))
                  .OnComplete([this] { Finish(); });
}

void LoadingAnimation::Close() {
  // The routine goes first, so it is no longer waiting on the sequence when that is killed.
  _showCt.Stop();
  _sequence.Kill();
  GetNode().SetActive(false);
}

void LoadingAnimation::Restart() {
  Close();
  ResetParts();
  GetNode().SetActive(true);
}

Routine LoadingAnimation::ShowUntilLoaded() {
  _sequence = tween::NewSequence(this)
                  .AppendCallback(Calling(_onStartShow))
                  .Append(MoveDoors(0))
                  .AppendInterval(timeWait1)
                  .Append(TurnWheel(LOCKED_ANGLE))
                  .AppendInterval(timeWait1)
                  .AppendCallback(Calling(_onHiddenScreen))
                  .Append(TurnLightOff());
  // The loading function is first asked after the closing half, which takes 1.3 seconds by
  // default, so even a load that is ready at once shows the whole animation.
  co_await _sequence;
  co_await WaitUntil([this] { return _funcLoadingComplete(); });
  _sequence = tween::NewSequence(this)
                  .Append(TurnLightOn())
                  .AppendInterval(timeWait1)
                  .Append(TurnWheel(0))
                  .AppendInterval(timeWait1)
                  .AppendCallback(Calling(_onStartHideLoading))
                  .Append(MoveDoors(doorStartPos))
                  .OnComplete([this] { Finish(); });
}

void LoadingAnimation::Finish() {
  Calling(_onCompleteLoading)();
  GetNode().SetActive(false);
}

void LoadingAnimation::ResetParts() {
  // The same state in which a full run ends: doors open, wheel at 0, clock full and light on.
  leftTrs->SetAnchoredPosition({doorStartPos, 0});
  rightTrs->SetAnchoredPosition({-doorStartPos, 0});
  middleCircleTrs->SetLocalRotation(0);
  clockCircleIm->SetFillAmount(1);
  middleLightIm->SetAlpha(1);
}

Sequence LoadingAnimation::MoveDoors(float leftX) {
  // An x of 0 shuts both doors. With doorStartPos at -960 the left one opens to -960 and the right
  // one to 960.
  return tween::NewSequence(this)
      .Append(tween::AnchorMoveX(leftTrs, leftX, timeMoveDoor))
      .Join(tween::AnchorMoveX(rightTrs, -leftX, timeMoveDoor));
}

Tween LoadingAnimation::TurnWheel(float degrees) {
  return tween::Rotate(middleCircleTrs, degrees, timeRotateCircle);
}

Sequence LoadingAnimation::TurnLightOff() {
  // The clock empties before the light fades; TurnLightOn plays the two in the opposite order.
  return tween::NewSequence(this)
      .Append(tween::Fill(clockCircleIm, 0, timeClockFillAmount))
      .Append(tween::Fade(middleLightIm, 0, timeFading));
}

Sequence LoadingAnimation::TurnLightOn() {
  return tween::NewSequence(this)
      .Append(tween::Fade(middleLightIm, 1, timeFading))
      .Append(tween::Fill(clockCircleIm, 1, timeClockFillAmount));
}
