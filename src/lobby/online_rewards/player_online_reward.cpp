/*
 * Loads, changes and saves the record of the day; each change is written at once, so a sudden end
 * of the game costs about a second at most.
 */
#include "lobby/online_rewards/player_online_reward.h"

#include "framework/storage/saved_record.h"
#include "framework/storage/stored_ranges.h"
#include "framework/time/game_time.h"

namespace {

bool IsValid(const PlayerOnlineReward& record) { return IsStoredCount(record.currentOnlineSecond); }

}  // namespace

PlayerOnlineReward PlayerOnlineReward::LoadOrCreate() {
  PlayerOnlineReward record;
  const bool isNewDay = TimeUtils::GameTime().isFirstSessionInDay;
  // On a new day the load is skipped, and the empty record overwrites the saved one.
  if (isNewDay || !LoadRecord(PLAYER_ONLINE_REWARD, record, IsValid)) record.Save();
  return record;
}

void PlayerOnlineReward::ClaimReward(int index) {
  claimedRewards.push_back(index);
  Save();
}

void PlayerOnlineReward::IncreaseOnlineTime() {
  ++currentOnlineSecond;
  Save();
}

void PlayerOnlineReward::Save() const { SaveRecord(PLAYER_ONLINE_REWARD, *this); }
