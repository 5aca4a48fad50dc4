/*
 * Plays two-step scale sequences, up to a peak and back to rest, on a press or when a node is
 * enabled. Each animation owns its sequence and kills the previous one before it starts another,
 * so two runs of it never pull at the same scale.
 */
#include "framework/widgets/punch_scale.h"

#include "framework/audio/audio_manager.h"

namespace {

constexpr float ENABLE_SETTLE_TIME = 0.1f;  // seconds

Sequence Punch(Node& target, float peak, float peakTime, float rest, float restTime, Ease ease) {
  return tween::NewSequence(target)
      .Append(tween::Scale(target, peak, peakTime).SetEase(ease))
      .Append(tween::Scale(target, rest, restTime).SetEase(ease));
}

}  // namespace

void ButtonEffect::OnPointerDown(const PointerEvent&) {
  _btnSequence.Kill();
  _btnSequence = Punch(GetNode(), baseScale + scaleValue, scaleTime, baseScale, easingTime, ease);
}

void ScaleOnEnable::PlayAnimation(Node& target) {
  _sequence.Kill();
  // With the defaults the node jumps to 0, grows to 1.1 in 0.2 seconds and settles at 1 in another
  // 0.1.
  target.SetLocalScale(startScale);
  _sequence = Punch(target, maxScale, scaleTime, baseScale, ENABLE_SETTLE_TIME, ease);
  _sequence.UseRealTime();
}

void ScaleOnClick::PlayAnimation(Node& target) {
  _btnSequence.Kill();
  // Starts from the base even if the last punch was cut short, so every press shows the full
  // swing, 1 to 1.2 by default.
  target.SetLocalScale(baseScale);
  _btnSequence = Punch(target, baseScale + scaleValue, scaleTime, baseScale, easingTime, ease);
}

void ScaleUnitAnimation::OnPointerDown(const PointerEvent&) {
  if (scaleOnClick) scaleOnClick->PlayAnimation(GetNode());
  // Does not depend on `scaleOnClick`: a node without that animation can still click.
  if (isHasSoundClick) AudioManager::Instance().PlayAudio(AudioType::ButtonClick);
}

void ScaleUnitAnimation::OnEnable() {
  if (scaleOnEnableData) scaleOnEnableData->PlayAnimation(GetNode());
}
