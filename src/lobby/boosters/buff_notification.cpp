/*
 * Compares the current multipliers with the cached ones on each booster update and, when either
 * has grown, plays one sequence that raises the panel, counts and sinks it again. The caches are
 * the baseline: SetUpBaseValue fills them on enabling, and after that a count moves its own cache
 * once it has finished. ShowViews owns the panel's sequence, while each figure's count runs in a
 * tween of its own.
 */
#include "lobby/boosters/buff_notification.h"

#include <fmt/format.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "model/boosters/buff_form_booster.h"

namespace {

// Seconds.
constexpr float RISE_TIME = 0.2f;
constexpr float COUNT_DELAY = 0.1f;
constexpr float SINK_TIME = 0.1f;

constexpr float RISEN_HEIGHT = 100;
constexpr float SUNKEN_HEIGHT = 20;
constexpr CountUpTiming COUNT{
    .countTime = 0.2f, .holdTime = 0, .settleTime = 0.2f, .peakScale = 1.2f};

// Two decimals throughout, so the text keeps its form while it counts: "x2.00" here becomes "x2"
// when ShowTweenView sets the final words.
std::string CountingText(float multiplier) { return fmt::format("x{:.2f}", multiplier); }

}  // namespace

// The baseline comes first. With the caches still at 0, the first update would count up from zero
// and announce bonuses that the player already had.
void BuffNotification::OnEnable() {
  SetUpBaseValue();
  BuffFormBooster::OnUpdateBooster().AddListener(this, &BuffNotification::ShowViews);
}

void BuffNotification::OnDisable() { BuffFormBooster::OnUpdateBooster().RemoveListeners(this); }

void BuffNotification::SetUpBaseValue() {
  _cacheAtk = AttackMultiplier();
  _cacheHp = HealthMultiplier();
}

void BuffNotification::ShowViews() {
  if (AttackMultiplier() <= _cacheAtk && HealthMultiplier() <= _cacheHp) return;

  panelHolder->SetActive(true);
  attackBuffTxt->SetText(MultiplierText(_cacheAtk));
  healthBuffTxt->SetText(MultiplierText(_cacheHp));
  // An earlier showing may have been cut short at any height, scale or opacity, so each one starts
  // from the same state.
  panelHolder->SetAnchoredPosition({0, 0});
  panelHolder->SetLocalScale(0);
  group->SetAlpha(0);

  // The old sequence would otherwise go on to hide the panel in the middle of the new showing.
  _showTween.Kill();
  // Joined tweens run beside the one appended before them. The whole takes 0.2 + 0.1 + 1.4 + 0.1 =
  // 1.8 seconds by default. `timeInterval` starts together with the count, so it has to be long
  // enough for the count to finish.
  _showTween = tween::NewSequence(this)
                   .Append(tween::AnchorMoveY(panelHolder, RISEN_HEIGHT, RISE_TIME))
                   .Join(tween::Scale(panelHolder, 1.f, RISE_TIME))
                   .Join(tween::Fade(group, 1, RISE_TIME))
                   .AppendInterval(COUNT_DELAY)
                   .AppendCallback([this] { UpdateViews(); })
                   .AppendInterval(timeInterval)
                   .Append(tween::AnchorMoveY(panelHolder, SUNKEN_HEIGHT, SINK_TIME))
                   .Join(tween::Fade(group, 0, SINK_TIME))
                   .AppendCallback([this] { panelHolder->SetActive(false); });
}

void BuffNotification::UpdateViews() {
  ShowTweenView(*attackBuffTxt, _atkTween, _cacheAtk, AttackMultiplier(), /*isAtk=*/true);
  ShowTweenView(*healthBuffTxt, _hpTween, _cacheHp, HealthMultiplier(), /*isAtk=*/false);
}

void BuffNotification::ShowTweenView(Text& text, Tween& tween, float last, float next, bool isAtk) {
  // Only a figure that grew counts. With caches of 1.5 and 1.2 and new values of 1.75 and 1.2,
  // attack counts up and health stays at "x1.2".
  if (last >= next) return;
  Count(text, tween, last, next, isAtk, CountingText, COUNT).AppendCallback([&text, next] {
    text.SetText(MultiplierText(next));
  });
}
