/*
 * Keeps the two figures in step with the stat model while the view is enabled. Enabling shows the
 * current values at once, and each of three signals then leads to UpdateViews, which compares the
 * model with the caches and either counts up or sets the value directly. A cache moves when a
 * count ends or when ShowReached writes it.
 */
#include "lobby/buffs/buff_stat_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/signals/game_signal.h"
#include "framework/text/number_text.h"
#include "lobby/buffs/total_stone_buff_infos_popup.h"
#include "model/boosters/buff_form_booster.h"
#include "model/stones/stone_data.h"

namespace {

std::string CountingText(float multiplier) { return "x" + StringUtils::FloatToF2(multiplier); }

}  // namespace

void BuffStatView::OnEnable() {
  StoneData::OnStoneUpdate().AddListener(this, &BuffStatView::UpdateViews);
  BuffFormBooster::OnUpdateBooster().AddListener(this, &BuffStatView::UpdateViews);
  GameSignal::UI().OnBlessingVip.AddListener(this, &BuffStatView::UpdateViews);
  // Changes made while the view was disabled went unheard, so it catches up here, without a count.
  ShowViews();
}

void BuffStatView::OnDisable() {
  StoneData::OnStoneUpdate().RemoveListeners(this);
  BuffFormBooster::OnUpdateBooster().RemoveListeners(this);
  GameSignal::UI().OnBlessingVip.RemoveListeners(this);
}

// Added here and not in OnEnable, because OnDisable leaves this listener in place and each
// enabling would add another.
void BuffStatView::Start() { infoBtn->onClick.AddListener(this, &BuffStatView::ShowInfo); }

void BuffStatView::ShowViews() {
  ShowReached(*attackBuffTxt, _atkTween, AttackMultiplier(), /*isAtk=*/true);
  ShowReached(*healthBuffTxt, _hpTween, HealthMultiplier(), /*isAtk=*/false);
}

void BuffStatView::UpdateViews() {
  ShowTweenView(*attackBuffTxt, _atkTween, _cacheAtk, AttackMultiplier(), /*isAtk=*/true);
  ShowTweenView(*healthBuffTxt, _hpTween, _cacheHp, HealthMultiplier(), /*isAtk=*/false);
}

void BuffStatView::ShowInfo() { TotalStoneBuffInfosPopup::OpenViewAsync(); }

// `last` is the value reached before any running count. If a count from 1.5 to 2 is under way and
// the stat drops back to 1.5, `next` equals `last`, but the active tween must still be stopped. An
// unchanged figure with no count running is left alone.
void BuffStatView::ShowTweenView(Text& txt, Tween& tween, float last, float next, bool isAtk) {
  if (next > last) {
    Count(txt, tween, last, next, isAtk, CountingText);
  } else if (next < last || tween.IsActive()) {
    ShowReached(txt, tween, next, isAtk);
  }
}

// Moves the cache along with the text, so that the next rise counts from the value on show.
void BuffStatView::ShowReached(Text& txt, Tween& tween, float value, bool isAtk) {
  ShowAtOnce(txt, tween, MultiplierText(value));
  Cache(isAtk) = value;
}
