/// The root of the player's progress. Each record is read from the save when it is first asked for
/// and written whenever it changes; there is no load or save phase.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "framework/singletons/singleton.h"
#include "framework/storage/setting_var.h"
#include "framework/storage/stored_ranges.h"
#include "model/player/player_age_info.h"
#include "model/player/player_gold_multiply.h"
#include "model/player/player_key_info.h"
#include "model/stones/stone_types.h"

class PlayerModel : public Singleton<PlayerModel> {
 public:
  using Currencies = std::map<PlayerCurrencyType, KRNumberVar>;

  static ::PlayerAgeInfo& PlayerAgeInfo();
  static ::PlayerKeyInfo& PlayerKeyInfo();
  static PlayerGoldMultiply& PlayerGoldMul();

  Currencies& PlayerCurrencies();
  static KRNumberVar& PlayerCoin();
  /// The gems.
  static KRNumberVar& PlayerLeaf();
  /// Campaign battles fought to their end, won or lost.
  static IntVar& PlayerBattleCount();

  /// The next campaign level is the very first one.
  static bool IsPlayLevel1();

  /// The factor that stones, blessings and the VIP level put on a stat; 1 without any. Only its
  /// first call reads the save.
  float GetBuffWithStat(StoneBuffType type) const;

 private:
  std::optional<::PlayerAgeInfo> _ageInfo;
  std::optional<::PlayerKeyInfo> _keyInfo;
  std::unique_ptr<PlayerGoldMultiply> _goldMultiply;
  Currencies _currencies;
  IntVar _battleCount{"p_battle_c", 0, IsStoredCount};
};
