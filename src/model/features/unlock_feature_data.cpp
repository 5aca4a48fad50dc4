/*
 * Decides whether a lobby feature is open by looking up its entry in the catalogue and testing
 * that against the player's battle count or age. `Load` makes sure that each feature has exactly
 * one entry, which the lookup in `InfoOf` relies on.
 */
#include "model/features/unlock_feature_data.h"

#include <algorithm>
#include <stdexcept>

#include "model/enum_table.h"
#include "model/model_links.h"
#include "model/player/player_model.h"

namespace {

bool IsMet(const FeatureUnlockInfo& condition) {
  if (condition.isUnlockByPlayCount) {
    return PlayerModel::PlayerBattleCount().Value() >= condition.playCountCondition;
  }
  // A new timeline sets the own age back to 0, so the age alone would close features again. With
  // `ageCount` 2, a player at age 0 on timeline 1 still has the feature.
  const PlayerAgeInfo& player = PlayerModel::PlayerAgeInfo();
  return player.currentUnlockAge >= condition.ageCount || player.currentTimeline > 0;
}

bool MayLeaveBattles() {
  return PlayerModel::PlayerAgeInfo().currentUnlockAge >= ModelLinks::Current().showButtonPause();
}

}  // namespace

bool UnlockFeatureData::IsUnlocked(FeatureType type) const {
  // The exit button has to pass its catalogue entry and also the remote age limit.
  return IsMet(InfoOf(type)) && (type != FeatureType::ExitButton || MayLeaveBattles());
}

std::string UnlockFeatureData::GetLockDescription(FeatureType type) const {
  const FeatureUnlockInfo& info = InfoOf(type);
  if (info.isUnlockByPlayCount) return "Fight more battles to unlock this!";
  // `ageCount` is an index from 0, so an entry with 2 reads "genesis 3".
  return fmt::format("Unlock at genesis {}", info.ageCount + 1);
}

void UnlockFeatureData::Generate() {
  unlockInfos.clear();
  for (const FeatureType type : MembersOf<FeatureType>()) {
    unlockInfos.push_back({.type = type, .playCountCondition = 1});
  }
}

void UnlockFeatureData::Load(const CatalogueFile& file) {
  file.Read(*this);
  for (const FeatureType type : MembersOf<FeatureType>()) {
    // A count of exactly 1 rejects both a missing feature and a duplicate, of which `InfoOf` would
    // only find the first.
    file.Require(std::ranges::count(unlockInfos, type, &FeatureUnlockInfo::type) == 1,
                 "unlockInfos", fmt::format("expected one entry for {}", MemberName(type)));
  }
}

const FeatureUnlockInfo& UnlockFeatureData::InfoOf(FeatureType type) const {
  const auto info = std::ranges::find(unlockInfos, type, &FeatureUnlockInfo::type);
  if (info == unlockInfos.end()) throw std::out_of_range("type");
  return *info;
}
