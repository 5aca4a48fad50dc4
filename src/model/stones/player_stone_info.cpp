/*
 * Loads, saves and levels up the record of one stone, each under a key made from its id.
 */
#include "model/stones/player_stone_info.h"

#include "framework/storage/saved_record.h"
#include "framework/storage/stored_ranges.h"

namespace {

std::string KeyOf(int stoneId) { return fmt::format("stdk_key_{}", stoneId); }

}  // namespace

PlayerStoneInfo PlayerStoneInfo::Create(int stoneId) {
  const auto isValid = [stoneId](const PlayerStoneInfo& stored) {
    // A record stored under this key but naming another stone is refused.
    return stored.stoneId == stoneId && stored.currentLevel >= 0 &&
           stored.currentLevel <= MAX_LEVEL && IsStoredCount(stored.currentAmount);
  };
  PlayerStoneInfo info{.stoneId = stoneId};
  if (!LoadRecord(KeyOf(stoneId), info, isValid)) info.Save();
  return info;
}

PlayerStoneInfo PlayerStoneInfo::Upgraded() const {
  PlayerStoneInfo info = *this;
  // Each level costs one copy more than the last. From level 1 with 6 copies, 2 and then 3 are
  // spent, which leaves level 3 with 1 copy.
  while (info.CanUpgrade()) {
    info.currentAmount -= info.NextExp();
    ++info.currentLevel;
  }
  return info;
}

void PlayerStoneInfo::Save() const { SaveRecord(KeyOf(stoneId), *this); }
