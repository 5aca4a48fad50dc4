#include "lobby/buffs/buff_stat_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/numbers/decimal_text.h"
#include "framework/signals/game_signal.h"
#include "framework/text/number_text.h"
#include "framework/widgets/count_up.h"
#include "lobby/buffs/total_stone_buff_infos_popup.h"
#include "model/boosters/buff_form_booster.h"
#include "model/player/player_model.h"
#include "model/stones/stone_data.h"

namespace {

float Attack() { return PlayerModel::Instance().GetBuffWithStat(StoneBuffType::UnitAttack); }
float Health() { return PlayerModel::Instance().GetBuffWithStat(StoneBuffType::UnitHealth); }

std::string CountingText(float multiplier) { return "x" + StringUtils::FloatToF2(multiplier); }

}  // namespace

std::string MultiplierText(float multiplier) { return "x" + DecimalText(multiplier, FLOAT_DIGITS); }

void BuffStatView::OnEnable() {
  StoneData::OnStoneUpdate().AddListener(this, &BuffStatView::UpdateViews);
  BuffFormBooster::OnUpdateBooster().AddListener(this, &BuffStatView::UpdateViews);
  GameSignal::UI().OnBlessingVip.AddListener(this, &BuffStatView::UpdateViews);
  ShowViews();
}

void BuffStatView::OnDisable() {
  StoneData::OnStoneUpdate().RemoveListeners(this);
  BuffFormBooster::OnUpdateBooster().RemoveListeners(this);
  GameSignal::UI().OnBlessingVip.RemoveListeners(this);
}

void BuffStatView::Start() { infoBtn->onClick.AddListener(this, &BuffStatView::ShowInfo); }

void BuffStatView::ShowViews() {
  ShowAtOnce(*attackBuffTxt, _atkTween, Attack(), true);
  ShowAtOnce(*healthBuffTxt, _hpTween, Health(), false);
}

void BuffStatView::UpdateViews() {
  ShowTweenView(*attackBuffTxt, _atkTween, _cacheAtk, Attack(), true);
  ShowTweenView(*healthBuffTxt, _hpTween, _cacheHp, Health(), false);
}

void BuffStatView::ShowInfo() { TotalStoneBuffInfosPopup::OpenViewAsync(); }

void BuffStatView::ShowTweenView(Text& txt, Tween& tween, float last, float next, bool isAtk) {
  if (next > last) {
    tween.Kill();
    tween = CountUp(txt, last, next, CountingText)
                .AppendCallback([this, next, isAtk] { Cache(isAtk) = next; })
                .SetOwner(this);
  } else if (next < last || tween.IsActive()) {
    ShowAtOnce(txt, tween, next, isAtk);
  }
}

void BuffStatView::ShowAtOnce(Text& txt, Tween& tween, float value, bool isAtk) {
  tween.Kill();
  txt.SetColor(Color::White());
  txt.GetNode().SetLocalScale(1);
  txt.SetText(MultiplierText(value));
  Cache(isAtk) = value;
}
