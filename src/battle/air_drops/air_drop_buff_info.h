/// The buffs that an air drop can bring: a row of the catalogue, and one that the player has
/// claimed.
#pragma once

#include <string>
#include <vector>

#include "engine/drawing/sprite.h"
#include "model/ages/character_stats.h"
#include "model/player/progress_types.h"

BOOST_DEFINE_ENUM_CLASS(AirDropBuffType, NextUnit, BuffTier, BuffAllUnit, GainUnit, GoldEarnX2,
                        FoodEarnX2, NextFreeUnitCost, DoubleNextUnit, AttackSpeedBuff, ReduceDamage,
                        EarnPercentGold)

/// The first tier is free; the others cost a rewarded ad.
BOOST_DEFINE_ENUM_CLASS(AirDropBuffTier, Tier1, Tier2, Tier3)

struct AirDropBuffInfo {
  int buffIndex = 0;  // the row's place in the catalogue
  AirDropBuffType buffType = AirDropBuffType::NextUnit;
  AirDropBuffTier buffTier = AirDropBuffTier::Tier1;
  Sprite buffIcon;
  CharacterStatType buffStatType = CharacterStatType::Health;
  /// A free row is offered only once the player has unlocked this tier.
  TierType tierType = TierType::Melee;
  int baseSpawnCount = 1;
  /// Seconds of battle time; 0 for the rest of the battle.
  float timeBuff = 0;
  /// A factor, a bonus or a share, by type.
  float buffValue = 0;
  /// The battle time from which it is offered.
  float appearCondition = 0;
  bool stackAble = false;
  /// While active it is announced every second.
  bool needRealtimeUpdate = false;

  bool IgnoreInBossMode() const;
  /// The free units that a claim would bring now; more as the battle goes on.
  int GetSpawnGainUnit() const;
  /// The portrait of the unit that it concerns; none when it concerns no one tier.
  Sprite GetTierSprite() const;
  /// Empty unless it brings free units.
  std::string GetDescription() const;
};

using AirDropBuffs = std::vector<AirDropBuffInfo>;

struct PlayerAirDropBuffInfo {
  int buffIndex = 0;
  AirDropBuffType buffType = AirDropBuffType::NextUnit;
  float timeUntilDisappear = 0;  // seconds of battle time
  int stackCount = 1;
  /// Of all its stacks together.
  float buffValue = 0;
  bool isForeverTime = false;

  static PlayerAirDropBuffInfo FromRow(const AirDropBuffInfo& row);

  /// These set and reset its factor in `AirDropModel`, if its type has one.
  void Active() const;
  void Restore() const;
  /// Also starts its time anew. Does nothing unless the row stacks.
  void AddStack(const AirDropBuffInfo& row);
};
