/*
 * Reads the multipliers from the player model and runs the counts that the figure views share.
 */
#include "lobby/buffs/stat_figures.h"

#include "engine/ui/text.h"
#include "framework/numbers/decimal_text.h"
#include "model/player/player_model.h"

float AttackMultiplier() {
  return PlayerModel::Instance().GetBuffWithStat(StoneBuffType::UnitAttack);
}

float HealthMultiplier() {
  return PlayerModel::Instance().GetBuffWithStat(StoneBuffType::UnitHealth);
}

std::string MultiplierText(float multiplier) { return "x" + DecimalText(multiplier, FLOAT_DIGITS); }

void StatFigures::ShowAtOnce(Text& txt, Tween& tween, std::string_view words) {
  // The count may be cut off while the text is enlarged or tinted, so scale and colour are reset
  // as well as the words.
  tween.Kill();
  txt.SetColor(Color::White());
  txt.GetNode().SetLocalScale(1);
  txt.SetText(words);
}

Sequence StatFigures::Count(Text& txt, Tween& tween, float last, float next, bool isAtk,
                            std::function<std::string(float)> format, const CountUpTiming& timing) {
  tween.Kill();
  const Sequence count = CountUp(txt, last, next, std::move(format), timing);
  // The cache changes only at the end. If a count from 1.5 to 2 is replaced, the next one starts
  // from 1.5 again. Steps that a caller appends to the returned sequence run after this.
  tween = count.AppendCallback([this, next, isAtk] { Cache(isAtk) = next; }).SetOwner(this);
  return count;
}
