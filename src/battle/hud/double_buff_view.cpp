/*
 * Shows and hides the badge as air drop buffs come and go. Each handler ignores buffs of other
 * types, so several views can listen to the same signals.
 */
#include "battle/hud/double_buff_view.h"

#include <fmt/format.h>

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "engine/ui/text.h"

void DoubleBuffView::OnEnable() {
  // Starts hidden, so that a badge left over from before does not stay on screen.
  holderView->SetActive(false);
  AirDropBuffStatsData::OnReceiveAirDropBuffs().AddListener(this,
                                                            &DoubleBuffView::OnReceiveAirDropBuffs);
  AirDropBuffStatsData::OnRealtimeUpdateBuff().AddListener(this,
                                                           &DoubleBuffView::OnRealtimeUpdateBuff);
  AirDropBuffStatsData::OnTimeUpBuff().AddListener(this, &DoubleBuffView::OnTimeUpBuff);
}

void DoubleBuffView::OnDisable() {
  AirDropBuffStatsData::OnReceiveAirDropBuffs().RemoveListeners(this);
  AirDropBuffStatsData::OnRealtimeUpdateBuff().RemoveListeners(this);
  AirDropBuffStatsData::OnTimeUpBuff().RemoveListeners(this);
}

// One drop can bring several buffs, so the list is searched for this view's type. The factor 2
// stands until the first running update brings the buff's real value.
void DoubleBuffView::OnReceiveAirDropBuffs(const AirDropBuffs& buffs) {
  if (std::ranges::find(buffs, buffType, &AirDropBuffInfo::buffType) == buffs.end()) return;
  holderView->SetActive(true);
  ShowFactor(2);
}

void DoubleBuffView::OnRealtimeUpdateBuff(const PlayerAirDropBuffInfo& buff) {
  if (buff.buffType == buffType) ShowFactor(buff.buffValue);
}

void DoubleBuffView::OnTimeUpBuff(const PlayerAirDropBuffInfo& buff) {
  if (buff.buffType == buffType) holderView->SetActive(false);
}

// A factor of 1.5 reads "x1.5".
void DoubleBuffView::ShowFactor(float factor) {
  doubleValueTxt->SetText(fmt::format("x{0}", factor));
}
