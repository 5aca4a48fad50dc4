/// The player's progress with the blessings and the VIP booster. Both level up by cards, at the
/// costs that the catalogue named when the record was made. Every change is stored at once.
#pragma once

#include <boost/describe.hpp>
#include <vector>

enum class BoosterType { Food, Attack, Hp };
BOOST_DESCRIBE_ENUM(BoosterType, Food, Attack, Hp)

/// "Food", "Attack" or "Hp".
const char* NameOf(BoosterType type);
/// Whether the list has a cost for leaving every level below `maxLevel`.
bool AreCardCosts(const std::vector<int>& costs, int maxLevel);

struct PlayerInfoBoosterItem {
  static constexpr int MAX_LEVEL = 30;

  BoosterType boosterType = BoosterType::Food;
  int currentLevel = 0;
  int currentAmount = 0;       // cards toward the next level
  float durationBlessing = 0;  // seconds left of this use; the full time while idle
  bool isUsing = false;
  std::vector<int> listExpNeedUpgrades;  // the cards it takes to leave each level

  /// The stored record, or an idle one of level 1, which is written at once.
  static PlayerInfoBoosterItem Create(BoosterType type, const std::vector<int>& cardCosts,
                                      float duration);

  void AddItem(int count);
  /// Buys every level that the cards pay for.
  void Upgrade();
  /// The cards that the next level costs; -1 at the top.
  int NextExp() const;
  bool IsMax() const { return currentLevel == MAX_LEVEL; }
  /// The blessing has never been used, so its next use needs no ad.
  bool IsHasFreeBooster() const { return currentLevel == 1 && currentAmount == 0; }

  void SetIsUsing(bool isInUse);
  void UpdateDurationEffect(float secondsLeft);
  void Save() const;
};
BOOST_DESCRIBE_STRUCT(PlayerInfoBoosterItem, (),
                      (boosterType, currentLevel, currentAmount, durationBlessing, isUsing,
                       listExpNeedUpgrades))

struct PlayerInfoBoosterItemVip {
  static constexpr int MAX_LEVEL = 10;

  BoosterType boosterType = BoosterType::Food;
  int currentLevel = 0;
  int currentAmount = 0;  // cards toward the next level
  bool isUsing = false;
  std::vector<int> listExpNeedUpgrades;  // the cards it takes to leave each level

  /// The stored record, or one of level 0 that is in use, which is written at once.
  static PlayerInfoBoosterItemVip Create(BoosterType type, const std::vector<int>& cardCosts);

  void AddItem(int count);
  /// Buys every level that the cards pay for, and raises `BuffFormBooster::OnUpdateBooster` if
  /// there was one.
  void Upgrade();
  /// The cards that the next level costs; -1 at the top.
  int NextExp() const;
  bool IsMax() const { return currentLevel == MAX_LEVEL; }

  /// Sets the level to 1.
  void UnLock();
  void SetIsUsing(bool isInUse);
  void Save() const;
};
BOOST_DESCRIBE_STRUCT(PlayerInfoBoosterItemVip, (),
                      (boosterType, currentLevel, currentAmount, isUsing, listExpNeedUpgrades))
