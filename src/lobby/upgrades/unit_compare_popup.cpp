/*
 * Fills two columns of figures, the player's and the enemy's, with one line for each compared
 * stat. The player's initial values are multiplied by the player's own buffs and the enemy's
 * health by a factor of the timeline, while the enemy's damage is shown as it is.
 * GetEnemyUnitStatInfo also sets the enemy's portrait, which is why ShowViews sets the player's
 * alone.
 */
#include "lobby/upgrades/unit_compare_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lobby/buffs/stat_figures.h"
#include "lobby/upgrades/unit_unlock_item.h"
#include "model/ages/timeline_data.h"

namespace {

// Indexes both text arrays of the popup, so the order here must match the order in which the
// layout builds them.
constexpr std::array COMPARED_STATS{CharacterStatType::Damage, CharacterStatType::Health};

std::string WithFactor(KRNumber base, float factor) {
  return fmt::format("{} ({})", (base * factor).FormatString(), MultiplierText(factor));
}

void ShowPortrait(Image& image, Sprite portrait) {
  image.SetSprite(portrait);
  image.SetNativeSize();
}

}  // namespace

void UnitComparePopup::Start() {
  closeBtn->onClick.AddListener(this, &UnitComparePopup::Close);
  bgCloseBtn->onClick.AddListener(this, &UnitComparePopup::Close);
}

void UnitComparePopup::ShowViews(const GenesisUnit& unit, int timeLineIndex, int genesis,
                                 TierType tierType) {
  ShowPortrait(*playerUnitIm, unit.unitIcon);
  for (std::size_t line = 0; line < COMPARED_STATS.size(); ++line) {
    const CharacterStatType stat = COMPARED_STATS[line];
    playerUnitStatInfos[line]->SetText(GetPlayerUnitStatInfo(unit, stat));
    enemiesUnitStatInfos[line]->SetText(
        GetEnemyUnitStatInfo(timeLineIndex, genesis, stat, tierType));
  }
}

std::string UnitComparePopup::GetPlayerUnitStatInfo(const GenesisUnit& unit,
                                                    CharacterStatType stat) {
  return WithFactor(unit.statInfo.Get(stat).initValue, UnitUnlockItem::BuffOf(stat));
}

std::string UnitComparePopup::GetEnemyUnitStatInfo(int timeLineIndex, int genesis,
                                                   CharacterStatType stat, TierType tierType) {
  const AllTimelineData& timelines = AllTimelineData::GetInstance();
  // Throws when the timeline has no such age.
  const GenesisUnit& enemy =
      timelines.GetCurrentTimeline(timeLineIndex).ages.at(genesis).Unit(tierType);
  // An icon named clubman needs a second sprite named clubman@red. This runs once per stat and
  // sets the same picture both times.
  ShowPortrait(*enemyUnitIm, Sprite(enemy.unitIcon.Name() + "@red"));

  const KRNumber base = enemy.statInfo.Get(stat).initValue;
  if (stat == CharacterStatType::Damage) return base.FormatString();
  return WithFactor(base, timelines.GetHpConfigEnemy(timeLineIndex));
}
