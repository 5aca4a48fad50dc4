/*
 * Creates, spends and refills the daily dungeon keys, storing the record after each change.
 */
#include "model/player/player_key_info.h"

#include "framework/storage/saved_record.h"
#include "framework/storage/stored_ranges.h"
#include "framework/time/game_time.h"

namespace {

constexpr std::string_view KEY = "player_key";

bool IsValid(const PlayerKeyInfo& keys) {
  return IsStoredCount(keys.keyBoss) && IsStoredCount(keys.keyAdsBoss);
}

}  // namespace

PlayerKeyInfo PlayerKeyInfo::Create() {
  PlayerKeyInfo keys;
  // A missing or invalid record and the day's first session both end in a full set; `Reset` does
  // the saving.
  if (!LoadRecord(KEY, keys, IsValid) || TimeUtils::GameTime().isFirstSessionInDay) keys.Reset();
  return keys;
}

// With no key of either kind the counts stay at 0, so callers ask `CheckKey` first to learn
// whether a key can be spent.
void PlayerKeyInfo::UseKeyBoss() {
  if (keyBoss > 0) {
    --keyBoss;
  } else if (keyAdsBoss > 0) {
    --keyAdsBoss;
  }
  Save();
}

void PlayerKeyInfo::Reset() {
  keyBoss = KEY_AMOUNT;
  keyAdsBoss = KEY_AMOUNT;
  Save();
}

void PlayerKeyInfo::Save() const { SaveRecord(KEY, *this); }
