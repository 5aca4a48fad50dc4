/*
 * Blinks a sprite between the hit colour and white, where a new hit restarts the sequence so that
 * two never run together.
 */
#include "battle/visuals/entity_fading_on_hit.h"

namespace {
constexpr float FLASH_TIME = 0.1f;  // seconds
}  // namespace

void EntityFadingOnHit::ShowFade() {
  _fadeCt.Stop();
  _fadeCt = StartRoutine(Flash());
}

void EntityFadingOnHit::OnDisable() {
  _fadeCt.Stop();
  // A flash cut off in mid-blink would otherwise leave the hit colour on.
  if (entityRender) entityRender->SetColor(Color::White());
}

Routine EntityFadingOnHit::Flash() {
  co_await NextFrame();
  for (int i = 0; i < FADING_COUNT; ++i) {
    entityRender->SetColor(HIT_COLOR);
    co_await WaitSeconds(FLASH_TIME);
    entityRender->SetColor(Color::White());
    co_await WaitSeconds(FLASH_TIME);
  }
}
