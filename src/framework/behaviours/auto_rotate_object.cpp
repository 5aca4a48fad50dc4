/*
 * Starts an endless linear turn on enabling, and kills the previous one first so that two never
 * run together.
 */
#include "framework/behaviours/auto_rotate_object.h"

namespace {
constexpr float CLOCKWISE_TURN = -360;
}  // namespace

void AutoRotateObject::OnEnable() {
  _rotateSeq.Kill();
  _rotateSeq = tween::RotateBy(rotateTrns, CLOCKWISE_TURN, rotateTime)
                   .SetEase(Ease::Linear)
                   .SetLoops(Tween::FOREVER)
                   .UseRealTime(isIgnoreTimeScale);
}
