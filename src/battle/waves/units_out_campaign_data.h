/// The tables from which the endless waves that follow a script are drawn.
#pragma once

#include <vector>

#include "battle/waves/wave_with_tier.h"
#include "framework/catalogues/data_holder.h"

struct GachaAmonutWaveInfo {
  int percent = 0;
  int amount = 0;  // units in the wave
};

struct GachaTier {
  int percent = 0;
  TierType type = TierType::Melee;
};

class UnitsOutCampaignData : public ScriptableResourcesSingleton<UnitsOutCampaignData> {
 public:
  using Amounts = std::vector<GachaAmonutWaveInfo>;
  using Tiers = std::vector<GachaTier>;

  Amounts dataGachaAmonutWaveInfos;
  Tiers dataGachaTiyer;
  // Of the easy first level.
  Amounts level1AmountInfos;
  Tiers tierProbabilities;

  std::vector<WaveWithTier> SpawnUnitsOutCampaign() const;

  /// One group for each tier, in the order in which the tiers were first drawn.
  static std::vector<WaveWithTier> GetWave(const Amounts& amounts, const Tiers& tiers);
  /// 0 when the draw lies beyond the table.
  static int GetAmount(const Amounts& amounts);
  /// A group of one.
  static WaveWithTier WaveOutCampaign(const Tiers& tiers) { return {GetTier(tiers), 1}; }
  /// Melee when the draw lies beyond the table.
  static TierType GetTier(const Tiers& tiers);

  void Load(const CatalogueFile& file) override;
};
