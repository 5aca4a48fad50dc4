/*
 * Turns health into two cuts: one on the fill, which jumps, and one on the pale part, which is
 * tweened after it. The fill's own clipRight serves as the memory between hits, and Setup puts
 * both parts back to full.
 */
#include "battle/visuals/health_bar.h"

#include "battle/visuals/sprite_clipping.h"
#include "engine/ui/text.h"
#include "model/ages/character_stats.h"

namespace {
constexpr float TRAIL_TIME = 0.2f;  // seconds
}  // namespace

void HealthBar::Setup(const BaseStat& stat, bool isAutoActive, bool /*crystalEnemy*/) {
  _trail.Kill();
  ShowNumber(stat);
  fill->UpdateRightClipping(0);
  fillTransition->UpdateRightClipping(0);
  fill->UpdateAlpha(1);
  GetNode().SetActive(isAutoActive);
}

void HealthBar::UpdateHealthBar(const BaseStat& stat) {
  const float oldCut = fill->clipRight;
  // With 30 of 40 left the cut is 0.25. Health above the initial value clamps to 0.
  const float cut = Clamp01(1 - stat.currentValue / stat.initValue);
  const auto cutTrail = [this](float value) { fillTransition->UpdateRightClipping(value); };

  // A tween still running would write the same clipping as the new one, so it ends first.
  _trail.Kill();
  cutTrail(oldCut);
  fill->UpdateRightClipping(cut);
  _trail = tween::Value(this, oldCut, cut, TRAIL_TIME, cutTrail).SetEase(Ease::InQuad);
  ShowNumber(stat);
  GetNode().SetActive(true);
}

void HealthBar::UpdateTextScaleFlip(float direction) {
  if (!txtCurrentHealth) return;
  Node& number = txtCurrentHealth->GetNode();
  const Vec2 scale = number.LocalScale();
  number.SetLocalScale({std::abs(scale.x) * direction, scale.y});
}

void HealthBar::SetTeam(TeamId team) {
  fill->myRenderer->SetColor(team == TeamId::Player ? playerColor : enemyColor);
}

void HealthBar::ShowNumber(const BaseStat& stat) {
  if (txtCurrentHealth) {
    txtCurrentHealth->SetText(std::min(stat.currentValue, stat.initValue).ToString());
  }
}
