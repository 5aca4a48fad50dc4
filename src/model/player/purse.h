/// The player's coins or gems, for whatever pays into them or out of them. Every change is stored
/// at once, and heard by the listeners of `PlayerModel`'s value.
#pragma once

#include "framework/storage/setting_var.h"

class Purse {
 public:
  static Purse Coins();
  static Purse Gems();

  bool Covers(KRNumber price) const { return _balance.Value() >= price; }
  void Add(KRNumber amount) const { _balance.SetValue(_balance.Value() + amount); }
  /// The caller has made sure that the purse covers it.
  void Spend(KRNumber price) const { _balance.SetValue(_balance.Value() - price); }
  void Clear() const { _balance.SetValue(KRNumber::Zero()); }

 private:
  explicit Purse(KRNumberVar& balance) : _balance(balance) {}

  KRNumberVar& _balance;
};
