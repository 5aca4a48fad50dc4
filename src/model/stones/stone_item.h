/// One stone of the catalogue: a permanent bonus that grows with the level the player has it at.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "framework/numbers/kr_number.h"
#include "model/stones/player_stone_info.h"
#include "model/stones/stone_types.h"

struct StoneBuffInfo {
  StoneBuffType buffType = StoneBuffType::UnitHealth;
  KRNumber baseValue;  // percentage points per level

  KRNumber GetValue(int level) const { return baseValue * static_cast<float>(level); }
};
BOOST_DESCRIBE_STRUCT(StoneBuffInfo, (), (buffType, baseValue))

class StoneItem {
 public:
  int stoneId = 0;  // its position in the catalogue
  std::string stoneName;
  std::string stoneDescription;
  Sprite stoneIcon;
  StoneRarityType rarityType = StoneRarityType::Common;
  std::vector<StoneBuffInfo> buffInfos;

  PlayerStoneInfo& PlayerInfo() const;
  bool IsUnlocked() const { return PlayerInfo().currentLevel > 0; }

  /// The first copy of a stone becomes its first level.
  void AddItem(int count);
  /// Buys every level that the copies pay for, and always raises `StoneData::OnStoneUpdate`.
  void Upgrade();

  /// Rich text, a line for each buff, with what an upgrade would add.
  std::string Description() const;

 private:
  mutable std::optional<PlayerStoneInfo> _playerInfo;
};
BOOST_DESCRIBE_STRUCT(StoneItem, (),
                      (stoneId, stoneName, stoneDescription, stoneIcon, rarityType, buffInfos))
