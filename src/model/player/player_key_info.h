/// The keys to the boss dungeon that are left today. The day clock's reset refills them.
#pragma once

#include <boost/describe/class.hpp>

struct PlayerKeyInfo {
  /// Of each kind, each day.
  static constexpr int KEY_AMOUNT = 2;

  int keyBoss = 0;     // free
  int keyAdsBoss = 0;  // each needs a rewarded ad

  /// The stored record, or a full one, which is written at once.
  static PlayerKeyInfo Create();

  /// Spends a free key if there is one, and else an ad key.
  void UseKeyBoss();
  bool CheckKey() const { return keyBoss > 0 || keyAdsBoss > 0; }
  void Reset();
  void Save() const;
};
BOOST_DESCRIBE_STRUCT(PlayerKeyInfo, (), (keyBoss, keyAdsBoss))
