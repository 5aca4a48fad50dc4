/// The VIP booster: a permanent bonus to damage and health that rises with rewarded ads watched.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/boosters/booster_records.h"

class BoosterItemVip {
 public:
  BoosterType boosterType = BoosterType::Food;  // part of the record's key, and nothing more
  std::vector<int> listExpNeedUpgrade;          // the cards it takes to leave each level
  // Fractions, by level.
  std::vector<float> dmgs;
  std::vector<float> hps;

  PlayerInfoBoosterItemVip& PlayerBoosterItemInfoVip() const;

  float GetBuffDmg() const;
  float GetBuffHp() const;
  /// Rich text: "ATK +10%", "HP +10%".
  std::string GetBuffStringDmg() const;
  std::string GetBuffStringHp() const;

  /// Adds cards.
  void Add(int count) { PlayerBoosterItemInfoVip().AddItem(count); }

 private:
  mutable std::optional<PlayerInfoBoosterItemVip> _playerInfo;
};
BOOST_DESCRIBE_STRUCT(BoosterItemVip, (), (boosterType, listExpNeedUpgrade, dmgs, hps))
