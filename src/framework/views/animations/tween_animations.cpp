/*
 * Builds each opening or closing as one tween sequence, held in _mainSequence. The fade, move and
 * scale versions first put the view in its starting state; then BeginOpening or BeginClosing
 * replaces the old sequence and ties the new one's end to the matching completion, and the steps
 * are appended to what it returns. The base versions append none.
 */
#include "framework/views/animations/tween_animations.h"

namespace {

/// A closing view shrinks to this much above the size it opened from.
constexpr float CLOSED_SIZE_MARGIN = 0.1f;

}  // namespace

IAnimation& UIDefaultAnimation::OnStart() {
  BeginOpening();
  return *this;
}

IAnimation& UIDefaultAnimation::OnReverse() {
  BeginClosing();
  return *this;
}

IAnimation& UIDefaultAnimation::OnStop() {
  _mainSequence.Pause();
  return *this;
}

Sequence UIDefaultAnimation::BeginOpening() {
  return Begin([this] { CompleteStart(); });
}

Sequence UIDefaultAnimation::BeginClosing() {
  return Begin([this] { CompleteReverse(); });
}

Sequence UIDefaultAnimation::Begin(Callback onComplete) {
  // Killed first, or an interrupted opening would go on driving the view against the new closing.
  _mainSequence.Kill();
  _mainSequence = tween::NewSequence(this);
  _mainSequence.OnComplete(std::move(onComplete));
  return _mainSequence;
}

IAnimation& UIBaseAnimation::OnStart() {
  canvasGroup->blocksRaycasts = true;
  return UIDefaultAnimation::OnStart();
}

IAnimation& UIBaseAnimation::OnReverse() {
  // Off from the first moment of closing, so a view on its way out takes no more taps.
  canvasGroup->blocksRaycasts = false;
  return UIDefaultAnimation::OnReverse();
}

IAnimation& UIFadeAnimation::OnStart() {
  canvasGroup->SetAlpha(0);
  BeginOpening().Append(tween::Fade(canvasGroup, 1, fadeTime));
  return *this;
}

IAnimation& UIFadeAnimation::OnReverse() {
  canvasGroup->SetAlpha(1);
  BeginClosing().Append(tween::Fade(canvasGroup, 0, fadeTime));
  return *this;
}

IAnimation& UIMoveAnimation::OnStart() {
  canvasGroup->SetAlpha(0);
  PlaceAt(startPos);
  BeginOpening()
      .Append(MoveTo(middlePos, firstTime))
      .Join(tween::Fade(canvasGroup, 1, firstTime))
      .Append(MoveTo(endPos, secondTime));
  return *this;
}

IAnimation& UIMoveAnimation::OnReverse() {
  canvasGroup->SetAlpha(1);
  PlaceAt(endPos);
  // Goes straight back to startPos without middlePos, fading on the way.
  BeginClosing().Append(tween::Fade(canvasGroup, 0, firstTime)).Join(MoveTo(startPos, firstTime));
  return *this;
}

void UIMoveAnimation::PlaceAt(float position) {
  // Only the axis of moveType changes; the other coordinate is written back as it was.
  Vec2 anchored = content->AnchoredPosition();
  (moveType == MoveType::MoveX ? anchored.x : anchored.y) = position;
  content->SetAnchoredPosition(anchored);
}

Tween UIMoveAnimation::MoveTo(float position, float seconds) {
  return moveType == MoveType::MoveX ? tween::AnchorMoveX(content, position, seconds)
                                     : tween::AnchorMoveY(content, position, seconds);
}

IAnimation& UIScaleAnimation::OnStart() {
  content->SetLocalScale(startSize);
  canvasGroup->SetAlpha(0);
  // The fade joins the first step alone, and the second settles from middleSize to endSize. Real
  // time lets it play while the time scale is 0.
  BeginOpening()
      .Append(tween::Scale(content, middleSize, firstTime))
      .Join(tween::Fade(canvasGroup, 1, firstTime))
      .Append(tween::Scale(content, endSize, secondTime))
      .UseRealTime();
  return *this;
}

IAnimation& UIScaleAnimation::OnReverse() {
  content->SetLocalScale(endSize);
  canvasGroup->SetAlpha(1);
  // Retraces the opening with its two times in reverse order. A startSize of 0.5 ends at 0.6, and
  // the next opening sets 0.5 again.
  BeginClosing()
      .Append(tween::Scale(content, middleSize, secondTime))
      .Append(tween::Scale(content, startSize + CLOSED_SIZE_MARGIN, firstTime))
      .Join(tween::Fade(canvasGroup, 0, firstTime));
  return *this;
}
