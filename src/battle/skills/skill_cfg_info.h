/// One of the player's skills, with its cool-down and price in the running battle. The first use in
/// a battle is free, and each later one costs more food than the last.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "engine/drawing/sprite.h"

class Template;

enum class SkillType { SpawnGolem, Slow, Stun };
BOOST_DESCRIBE_ENUM(SkillType, SpawnGolem, Slow, Stun)

struct SkillCfgInfo {
  static constexpr float INCREASE_PER_USE = 0.2f;
  static constexpr float SLOW_VALUE = 0.5f;  // the factor on a slowed unit's speed
  // Seconds.
  static constexpr float STUN_TIME = 10;
  static constexpr float SLOW_TIME = 20;
  static constexpr float TIME_START_COOL_DOWN = 10;

  std::string skillName;
  SkillType skillType = SkillType::SpawnGolem;
  std::string skillTemplate;  // the golem's address; see `SkillTemplate`
  Sprite skillIcon;
  /// The player's age from which it can be used.
  int levelUnlock = 0;
  float coolDown = 0;  // seconds
  float costMultiplier = 1;
  bool isActiveOnDungeon = false;
  float timeCooldownCounter = 0;  // seconds left

  Template SkillTemplate() const;
  bool IsUnlocked() const;
  bool IsCanUse() const { return timeCooldownCounter <= 0; }
  /// Of the next use, in food.
  int Cost() const;
  /// Tells the player how to unlock it.
  std::string ShowUnlockCondition() const;

  /// Readies it for a new battle.
  void Init(float baseCost);
  void Use();
  void Update(float seconds);

 private:
  float _baseCost = 0;
  int _useCount = 0;
};
