/// One age of a timeline, with its three units and its boss.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "model/ages/character_stats.h"
#include "model/player/progress_types.h"

class Template;

struct GenesisUnit {
  TierType unitTier = TierType::Melee;
  std::string unitTemplate;  // an address; see `UnitTemplate`
  Sprite unitIcon;
  std::string unitName;
  KRNumber unlockPrice;  // before the timeline's factor
  CharacterStatInfo statInfo;
  int meatCost = 0;
  bool isBoss = false;

  /// The template registered under `unitTemplate`, whose root carries the character.
  Template UnitTemplate() const;
  /// In coins, on the player's timeline.
  KRNumber UnlockPrice() const;
  CharacterStatInfo GetStatInfo() const { return statInfo.Clone(); }
  bool IsNormalWave() const { return !isBoss; }
};
BOOST_DESCRIBE_STRUCT(GenesisUnit, (),
                      (unitTier, unitTemplate, unitIcon, unitName, unlockPrice, statInfo, meatCost,
                       isBoss))

struct GenesisData {
  KRNumber playerCrystalBaseHealth;  // a guide only: battles ask `UpgradeConfig`
  KRNumber enemyCrystalBaseHealth;
  std::string ageName;
  std::string describe;
  int foodStart = 0;
  Sprite ageIcon;
  KRNumber evolveCost;                  // of evolving into this age, before the timeline's factor
  std::vector<GenesisUnit> characters;  // by `TierType`
  GenesisUnit bossUnit;

  const GenesisUnit& Unit(TierType tier) const { return characters.at(static_cast<int>(tier)); }
  /// In coins, on the player's timeline.
  KRNumber EvolveCost() const;

  /// A designer's starting point for the boss of the age at that index.
  void GenerateBossStats(int age);
};
BOOST_DESCRIBE_STRUCT(GenesisData, (),
                      (playerCrystalBaseHealth, enemyCrystalBaseHealth, ageName, describe,
                       foodStart, ageIcon, evolveCost, characters, bossUnit))
