/// The scripts by which the enemy sends its waves, and the health of its crystal at which its
/// bosses come.
#pragma once

#include <array>
#include <vector>

#include "battle/waves/wave_with_tier.h"
#include "framework/catalogues/data_holder.h"

struct CampaignWaveInfo {
  float timeSpawn = 0;  // seconds after the start of the fight
  std::vector<WaveWithTier> enemies;
};

/// One script.
struct CampaignEnemyInfo {
  /// The weights of one list of scripts add up to 1.
  float probability = 0;
  PhaseType phaseType = PhaseType::None;  // a designer's note
  std::vector<CampaignWaveInfo> waves;
};

struct BossWaveConfig {
  /// The share of its health at or below which the enemy crystal calls this boss.
  float healthDropToSpawnBoss = 0;
  /// On health, damage and coin drop.
  float statScaler = 1;
  float sizeScaler = 1;
  bool isSpawned = false;  // in the running battle
};

class CampaignData : public ScriptableResourcesSingleton<CampaignData> {
 public:
  static constexpr int WAVE_START_BONUS_TIME = 7;
  /// By enemy age: the seconds by which the waves after the first `WAVE_START_BONUS_TIME` are late.
  static constexpr std::array BonusTimeForWave{0, 1, 2, 1, 2, 1};

  std::vector<CampaignEnemyInfo> campaignWaves;  // of the first age
  std::vector<CampaignEnemyInfo> campaignWaves2To5;
  std::vector<CampaignEnemyInfo> campaignWaves6;
  std::vector<CampaignEnemyInfo> campaignWavesByPhase;
  CampaignEnemyInfo level1Wave;
  std::vector<BossWaveConfig> bossWaves;

  /// The player is at the very first level, and is to be let off lightly there.
  static bool IsEasyLevel();

  /// Arms every boss for a new battle.
  void Init();
  /// Draws the script of a battle against that enemy age.
  const CampaignEnemyInfo& GetCampaign(int genesis = 0) const;
  static const CampaignEnemyInfo& GetCampaignEnemyInfo(const std::vector<CampaignEnemyInfo>& list);
  /// When a wave scripted for `time` comes, after `wave` earlier ones. The middle ages press
  /// harder.
  static float GetTimeSpawn(float time, int genesis, int wave);

  void Load(const CatalogueFile& file) override;
};
