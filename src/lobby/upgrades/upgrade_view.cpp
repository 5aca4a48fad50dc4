/*
 * Fills the upgrade screen whenever it is shown: it opens the view, hands the unit cards and stat
 * rows their records by position, redraws the army and sends the header its title. Each card's
 * unlock redraws the army too, through the listeners added in Start.
 */
#include "lobby/upgrades/upgrade_view.h"

#include "framework/signals/game_signal.h"
#include "lobby/effects/age_diorama.h"
#include "lobby/upgrades/unit_unlock_item.h"
#include "lobby/upgrades/upgrade_stat_item.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"

void UpgradeView::Start() {
  for (const auto& item : unlockItems) {
    item->onUnlock.AddListener(army.Get(), &AgeDiorama::ShowPlayerArmy);
  }
}

void UpgradeView::ShowViews() {
  Open();
  const GenesisData& ageInfo = ageData->PlayerAge();
  for (int tier = 0; tier < std::ssize(unlockItems); ++tier) {
    unlockItems[tier]->ShowViews(ageInfo.characters.at(tier), static_cast<TierType>(tier));
  }
  for (int stat = 0; stat < std::ssize(upgradeItems); ++stat) {
    upgradeItems[stat]->ShowViews(PlayerModel::PlayerAgeInfo().upgradeStats.at(stat));
  }
  army->ShowPlayerArmy();
  GameSignal::UI().OnUpdateGeneralHeader.Dispatch("Upgrades");
}
