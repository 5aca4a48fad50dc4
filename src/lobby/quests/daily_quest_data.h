/// The catalogue of quests, and the chain of five that is drawn from it each day. One quest is
/// current at a time; claiming it brings the next.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/typed_signal.h"
#include "framework/catalogues/data_holder.h"
#include "lobby/quests/base_daily_quest.h"
#include "lobby/quests/player_quest_info.h"

class DailyQuestData : public ScriptableResourcesSingleton<DailyQuestData> {
 public:
  /// A quest's id is its place here.
  std::vector<std::unique_ptr<BaseDailyQuest>> dailyQuests;

  /// A quest has become current, or has counted something.
  static TypedSignal<BaseDailyQuest&>& OnQuestUpdate();
  static TypedSignal<>& OnCompleteAllQuest();

  /// Quest 0 and some of 1 to 5 in any order; the hard ones, 6 and 7, come last, if at all.
  static std::vector<int> GenerateQuestForDay();

  /// Today's record; the first start of a day replaces it.
  ::PlayerQuestInfo& PlayerQuestInfo();
  /// Null once the chain is complete. The first call of a run starts the counting.
  BaseDailyQuest* CurrentQuest();
  /// Does nothing unless the current quest is complete.
  void ClaimQuest();

  void Load(const CatalogueFile& file) override;

 private:
  std::optional<::PlayerQuestInfo> _playerQuestInfo;
  BaseDailyQuest* _currentQuest = nullptr;
};
