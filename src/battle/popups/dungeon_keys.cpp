/*
 * Reads the player's boss keys: ad keys count only once the free ones are gone.
 */
#include "battle/popups/dungeon_keys.h"

#include <fmt/format.h>

#include "model/player/player_model.h"

bool NextKeyNeedsAd() {
  const PlayerKeyInfo& keys = PlayerModel::PlayerKeyInfo();
  return keys.keyBoss <= 0 && keys.keyAdsBoss > 0;
}

std::string KeysLeftText() {
  const PlayerKeyInfo& keys = PlayerModel::PlayerKeyInfo();
  // With both kinds used up, this falls back to the free count.
  const int left = NextKeyNeedsAd() ? keys.keyAdsBoss : keys.keyBoss;
  return fmt::format("{}/{}", left, PlayerKeyInfo::KEY_AMOUNT);
}
