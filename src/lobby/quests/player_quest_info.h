/// The saved record of today's chain of quests, and of how far the player has come in it.
#pragma once

#include <boost/describe/class.hpp>
#include <string_view>
#include <vector>

#include "framework/numbers/kr_number.h"

struct PlayerQuestInfo {
  static constexpr std::string_view KEY = "dqk";

  /// The current quest, as its place in the catalogue.
  int questId = 0;
  /// The current quest's place in the chain; the chain's length once all are claimed.
  int currentQuestProgressIndex = 0;
  KRNumber currentProgress;
  bool isRewarded = false;
  std::vector<int> dailyQuests;

  /// Begins `chain` when nothing sound is stored, or the stored chain does not fit the catalogue.
  static PlayerQuestInfo LoadOrCreate(std::vector<int> chain);
  static PlayerQuestInfo CreateNew(std::vector<int> chain);

  bool IsHasQuest() const { return currentQuestProgressIndex < std::ssize(dailyQuests); }
  void NextQuest();
  void Save() const;
};
BOOST_DESCRIBE_STRUCT(PlayerQuestInfo, (),
                      (questId, currentQuestProgressIndex, currentProgress, isRewarded,
                       dailyQuests))
