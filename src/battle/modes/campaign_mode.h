/// A battle against the crystal of one enemy age. The enemy comes in waves, and every kill and
/// every hit on its crystal earns coins, which the player keeps whether the battle is won or lost.
#pragma once

#include "battle/modes/base_game_mode.h"
#include "battle/waves/campaign_data.h"
#include "framework/time/date_time.h"

class DroppedCoin;

class CampaignMode : public BaseGameMode {
 public:
  /// Units in one column of an enemy wave.
  int maxSpawnInRow = 3;
  TemplateOf<DroppedCoin> coinDropTemplate;

  KRNumber RewardDrop() const override { return _coinDrop; }
  float GetFoodProductionSpeed() const override;
  bool CanInfinityWaveAndBoss() const;
  /// The enemy waves sent in this battle so far.
  int Wave() const { return _wave; }

  void StartFight(int eAge, PhaseType phaseType) override;
  /// Ends the fight and opens the next level, without a crystal having fallen.
  void Win();

  void SpawnEnemiesByAge(const GenesisData& age, const std::vector<WaveWithTier>& groups);
  /// The age's boss, as strong as the catalogue has it.
  void SpawnBossUnit();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnCharacterDie(BaseCharacter& unit) override;
  /// Counts the battle too.
  void RecordResult() override;
  void OnCrystalDestroy(ITargetAble& /*crystal*/) override { WinBattle(); }
  void WinBattle() override;
  void ReceiveAirDropPercentGold(const AirDropBuffInfo& buff) override;

  void LoadSelectEnemy() const;
  void OnEnemyCrystalChange(ITargetAble& crystal, KRNumber applied);
  void OnUpdateMeatByKillProgress(int meleePrices);

  KRNumber AddCoinWhenEnemyDie(BaseCharacter& unit);
  void AddCoins(KRNumber amount);
  void DropCoinEffect(ITargetAble& target, KRNumber amount);
  void UpdateUICoinWhenBattle(KRNumber worth) const;

  void LogStart() const;
  void LogResult() const;

  // In campaign_mode_waves.cpp.
  void SpawnEnemies() override;
  Routine SendWaves();
  int WaveLimit() const;
  void SendWave(const std::vector<WaveWithTier>& groups);
  void SpawnUnitEnemy(const GenesisUnit& unit, TeamId teamId, int spawnCount, int startIndex);
  void CheckBossWaves(float healthPercent);
  void SpawnBossUnit(const BossWaveConfig& cfg);

  const GenesisData* _enemyGenesis = nullptr;  // the catalogue's
  KRNumber _coinDrop;
  int _wave = 0;
  UtcTime _timeStartFight;
  PhaseType _currentPhase = PhaseType::None;
};
