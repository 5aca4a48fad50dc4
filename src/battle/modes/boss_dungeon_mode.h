/// A battle against one boss, whose strength grows with the dungeon's level. Its death wins gems
/// and the next level; the key is spent only when that reward is collected.
#pragma once

#include "battle/modes/base_game_mode.h"

class BossDungeonMode : public BaseGameMode {
 public:
  /// Seconds until the boss arrives, whatever the game speed.
  float timeSpawnBoss = 5;

  KRNumber RewardDrop() const override;
  float GetFoodProductionSpeed() const override { return 1; }

  void StartFight(int level, PhaseType phaseType) override;
  void OnEndGame() override;

 private:
  void SpawnEnemies() override;
  void OnCharacterDie(BaseCharacter& unit) override;
  void OnCrystalDestroy(ITargetAble& crystal) override;
  void WinBattle() override;

  Routine SendBoss();
  static void GetRewardAndBackDungeonScreen();
};
