/*
 * Keeps the player's place in the chain of quests in storage. A stored record is taken only if it
 * passes the checks here; otherwise the given chain is begun and saved at once. Moving on saves
 * again, so storage follows each change made here.
 */
#include "lobby/quests/player_quest_info.h"

#include <algorithm>

#include "framework/storage/saved_record.h"
#include "framework/storage/stored_ranges.h"
#include "lobby/quests/daily_quest_data.h"

namespace {

bool IsInCatalogue(int questId) {
  return questId >= 0 && questId < std::ssize(DailyQuestData::GetInstance().dailyQuests);
}

bool IsValid(const PlayerQuestInfo& info) {
  return IsInCatalogue(info.questId) && !info.dailyQuests.empty() &&
         std::ranges::all_of(info.dailyQuests, IsInCatalogue) &&
         IsStoredCount(info.currentQuestProgressIndex) && IsStoredAmount(info.currentProgress);
}

}  // namespace

PlayerQuestInfo PlayerQuestInfo::LoadOrCreate(std::vector<int> chain) {
  PlayerQuestInfo info;
  return LoadRecord(KEY, info, IsValid) ? info : CreateNew(std::move(chain));
}

PlayerQuestInfo PlayerQuestInfo::CreateNew(std::vector<int> chain) {
  PlayerQuestInfo info;
  // `at` throws on an empty chain, so the caller must pass at least one quest.
  info.questId = chain.at(0);
  info.dailyQuests = std::move(chain);
  info.Save();
  return info;
}

void PlayerQuestInfo::NextQuest() {
  ++currentQuestProgressIndex;
  // In a chain of three the index goes from 2 to 3 after the last quest. The other fields then
  // keep that quest's values.
  if (IsHasQuest()) {
    questId = dailyQuests[currentQuestProgressIndex];
    currentProgress = KRNumber::Zero();
    isRewarded = false;
  }
  // Saved before the signal, so that the end of the chain is stored by the time listeners run.
  Save();
  if (!IsHasQuest()) DailyQuestData::OnCompleteAllQuest().Dispatch();
}

void PlayerQuestInfo::Save() const { SaveRecord(KEY, *this); }
