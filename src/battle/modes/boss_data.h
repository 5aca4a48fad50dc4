/// The dungeon's bosses, and what a level makes of them. Levels count from 0.
#pragma once

#include "framework/catalogues/data_holder.h"
#include "model/ages/character_stats.h"

class BossData : public ScriptableResourcesSingleton<BossData> {
 public:
  static constexpr float BASE_HEALTH_BOSS = 1000;
  static constexpr float BASE_ATTACK_BOSS = 100;
  static constexpr float BASE_LEAF_REWARD = 50;
  static constexpr int MODEL_COUNT = 6;

  /// Health, damage and attack range are set anew for each fight.
  CharacterStatInfo baseStatInfo;
  std::vector<std::string> bossTemplates;  // addresses

  /// Chooses the boss of the next `SetUpBoss`.
  Template GetBoss(int modelBoss);
  const CharacterStatInfo& SetUpBoss(int dungeonLevel);

  static KRNumber GetHealth(int level);
  static KRNumber GetDamage(int level);
  /// In gems.
  static KRNumber GetLeafReward(int level);

  void Load(const CatalogueFile& file) override;

 private:
  Template _baseCharacter;
};
