/// What the player has of one stone: its level and the spare copies that pay for the next ones.
#pragma once

#include <boost/describe/class.hpp>

struct PlayerStoneInfo {
  static constexpr int MAX_LEVEL = 100;

  int stoneId = 0;
  int currentLevel = 0;   // 0 while the stone is not owned
  int currentAmount = 0;  // spare copies

  /// The stored record, or an empty one, which is written at once.
  static PlayerStoneInfo Create(int stoneId);

  /// The copies that the next level costs.
  int NextExp() const { return currentLevel + 1; }
  bool IsMax() const { return currentLevel == MAX_LEVEL; }
  bool CanUpgrade() const { return !IsMax() && currentAmount >= NextExp(); }
  /// The record as it would be with its copies spent on all the levels they pay for.
  PlayerStoneInfo Upgraded() const;
  /// Stones do not fuse.
  void Fuse() {}

  void Save() const;
};
BOOST_DESCRIBE_STRUCT(PlayerStoneInfo, (), (stoneId, currentLevel, currentAmount))
