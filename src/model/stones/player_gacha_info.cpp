/*
 * Turns experience into summon levels and keeps the record in storage under one key. Changes go to
 * memory at once and reach the storage through a save delayed to the end of the frame.
 */
#include "model/stones/player_gacha_info.h"

#include "framework/scheduling/executors.h"
#include "framework/storage/saved_record.h"
#include "framework/storage/stored_ranges.h"

namespace {

constexpr std::string_view KEY = "pgcl";
constexpr int FIRST_LEVEL_EXP = 10;  // doubles with each level

bool IsValid(const PlayerGachaInfo& info) {
  return info.currentLevel >= 0 && info.currentLevel <= PlayerGachaInfo::MAX_LEVEL_GACHA &&
         IsStoredCount(info.currentExp) && IsStoredCount(info.totalExp);
}

}  // namespace

PlayerGachaInfo PlayerGachaInfo::Create() {
  PlayerGachaInfo info;
  if (!LoadRecord(KEY, info, IsValid)) info.Save();
  return info;
}

void PlayerGachaInfo::Gacha(int exp) {
  currentExp += exp;
  totalExp += exp;
  if (currentExp >= NextLevelExp() && !CheckMaxLevelGacha()) {
    // Must precede the increment, because `NextLevelExp` depends on the level.
    currentExp -= NextLevelExp();
    ++currentLevel;
  }
  // Replacing the waiting save leaves a single write for the batch.
  Executors::StopRoutine(_pendingSave);
  _pendingSave = Executors::RunCoroutineWithReturn(SaveAtEndOfFrame());
}

// Level 0 needs 10, level 3 needs 80 and level 14 gives 163840.
int PlayerGachaInfo::NextLevelExp() const { return FIRST_LEVEL_EXP << currentLevel; }

void PlayerGachaInfo::Save() const { SaveRecord(KEY, *this); }

Routine PlayerGachaInfo::SaveAtEndOfFrame() const {
  co_await EndOfFrame();
  Save();
}
