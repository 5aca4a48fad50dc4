/*
 * Carries a quest's progress between the saved record and the listeners of OnQuestUpdate.
 * GenerateByGenesis must come first, since it sets the record that Save writes to.
 */
#include "lobby/quests/base_daily_quest.h"

#include "lobby/quests/daily_quest_data.h"
#include "model/player/player_model.h"
#include "model/player/purse.h"
#include "services/analytics/firebase_utils.h"

void BaseDailyQuest::GenerateByGenesis(PlayerQuestInfo& playerQuest) {
  _playerQuest = &playerQuest;
  valueToComplete = KRNumber(TargetAt(PlayerModel::PlayerAgeInfo().currentUnlockAge));
  currentProgress = playerQuest.currentProgress;
  isRewarded = playerQuest.isRewarded;
  DailyQuestData::OnQuestUpdate().Dispatch(*this);
}

void BaseDailyQuest::Claim() {
  Purse::Gems().Add(KRNumber(reward));
  FirebaseUtils::LogEarnVirtualCurrency(PlayerCurrencyType::Gem, reward);
}

void BaseDailyQuest::Save() {
  _playerQuest->currentProgress = currentProgress;
  _playerQuest->Save();
}

void BaseDailyQuest::Count(KRNumber amount) {
  // The last amount is not cut to fit: at 9 of 10, counting 5 gives 14, and after that nothing is
  // added.
  if (IsCanReward()) return;
  currentProgress += amount;
  Save();
  DailyQuestData::OnQuestUpdate().Dispatch(*this);
}

std::string BaseDailyQuest::Describe(std::string_view task) const {
  return fmt::format("{}\n{}/{}", task, currentProgress, valueToComplete);
}
