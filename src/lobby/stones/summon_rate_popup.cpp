/*
 * Shows the odds of one summon level and lets the player page to others. Opening the popup resets
 * _currentLevel to the player's own level, the arrows move it by one, and each change ends in
 * ShowViews, which redraws everything from it. The level counts from 0 inside and from 1 on the
 * screen.
 */
#include "lobby/stones/summon_rate_popup.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/numbers/decimal_text.h"
#include "framework/widgets/custom_select_button.h"
#include "model/stones/gacha_data.h"

namespace {

/// The odds of the top level are shown only to a player who has reached it.
constexpr int LAST_BROWSED_LEVEL = PlayerGachaInfo::MAX_LEVEL_GACHA - 1;

}  // namespace

void SummonRatePopup::Start() {
  nextBtn->onClick.AddListener(this, &SummonRatePopup::NextLevel);
  prevBtn->onClick.AddListener(this, &SummonRatePopup::PrevLevel);
  closeBtn->onClick.AddListener(this, &SummonRatePopup::Close);
  bgCloseBtn->onClick.AddListener(this, &SummonRatePopup::Close);
}

void SummonRatePopup::OnEnable() {
  // Not capped at LAST_BROWSED_LEVEL: a player above it sees their own level on opening, but after
  // paging back can return to it only by reopening the popup.
  _currentLevel = gachaData->PlayerInfo().currentLevel;
  ShowViews();
}

void SummonRatePopup::ShowViews() {
  nextBtn->SetIsSelect(_currentLevel < LAST_BROWSED_LEVEL);
  prevBtn->SetIsSelect(_currentLevel > 0);
  levelTxt->SetText(std::to_string(_currentLevel + 1));
  const GachaLevelProbability& odds = gachaData->levelProbabilities.at(_currentLevel);
  // The index of a text is its rarity's value, so the texts must be stored in the enum's order.
  for (int rarity = 0; rarity < std::ssize(probabilitiesTxt); ++rarity) {
    const float percent = odds.GetProbability(static_cast<StoneRarityType>(rarity));
    probabilitiesTxt[rarity]->SetText(fmt::format("{}%", DecimalText(percent, FLOAT_DIGITS)));
  }
}

void SummonRatePopup::PrevLevel() {
  if (_currentLevel <= 0) return;
  --_currentLevel;
  ShowViews();
}

void SummonRatePopup::NextLevel() {
  // Also holds for a level already above the limit, where a test for equality would let it grow
  // further.
  if (_currentLevel >= LAST_BROWSED_LEVEL) return;
  ++_currentLevel;
  ShowViews();
}
