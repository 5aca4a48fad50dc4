/// The player's summon level, which every pull works toward and which improves the odds.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "engine/routines/routine.h"

class PlayerGachaInfo {
 public:
  static constexpr int MAX_LEVEL_GACHA = 14;

  int currentLevel = 0;
  int currentExp = 0;  // toward the next level
  int totalExp = 0;

  /// The stored record, or a new one, which is written at once.
  static PlayerGachaInfo Create();

  /// Adds experience, for one level at most. The record is written at the end of the frame, once
  /// for a whole batch of pulls, and must not move until then.
  void Gacha(int exp);
  int NextLevelExp() const;
  bool CheckMaxLevelGacha() const { return currentLevel == MAX_LEVEL_GACHA; }
  /// The level as the player counts it, from 1.
  std::string GetLevelGacha() const { return std::to_string(currentLevel + 1); }

  void Save() const;

 private:
  Routine SaveAtEndOfFrame() const;

  RoutineHandle _pendingSave;
};
BOOST_DESCRIBE_STRUCT(PlayerGachaInfo, (), (currentLevel, currentExp, totalExp))
