/*
 * Makes up a wave by chance: one draw sets how many units come, then one draw for each unit sets
 * its tier, and units of the same tier are gathered into a group. Both draws walk a table of
 * percentages through RowAt, and the easy level only swaps the tables.
 */
#include "battle/waves/units_out_campaign_data.h"

#include <algorithm>

#include "battle/waves/campaign_data.h"
#include "engine/core/random.h"
#include "platform/json/json_record.h"

BOOST_DESCRIBE_STRUCT(GachaAmonutWaveInfo, (), (percent, amount))
BOOST_DESCRIBE_STRUCT(GachaTier, (), (percent, type))
BOOST_DESCRIBE_STRUCT(UnitsOutCampaignData, (),
                      (dataGachaAmonutWaveInfos, dataGachaTiyer, level1AmountInfos,
                       tierProbabilities))

namespace {

constexpr int ALL_PERCENT = 100;

/// The first row at which the percentages so far reach the draw; null when none does.
template <class Row>
const Row* RowAt(const std::vector<Row>& table, float draw) {
  int sum = 0;
  for (const Row& row : table) {
    // With rows of 30, 50 and 20, a draw of 65 passes 30 and stops at the second row, where the
    // sum is 80.
    sum += row.percent;
    if (draw <= static_cast<float>(sum)) return &row;
  }
  return nullptr;
}

// Checks each row alone. A total under 100 passes, as both draws have a fallback for a missing
// row.
void CheckTable(const auto& table, const CatalogueFile& file, std::string_view field) {
  for (std::size_t index = 0; index < table.size(); ++index) {
    const int percent = table[index].percent;
    file.In(field, index)
        .Require(percent >= 0 && percent <= ALL_PERCENT, "percent", "must be from 0 to 100");
  }
}

}  // namespace

std::vector<WaveWithTier> UnitsOutCampaignData::SpawnUnitsOutCampaign() const {
  if (CampaignData::IsEasyLevel()) return GetWave(level1AmountInfos, tierProbabilities);
  return GetWave(dataGachaAmonutWaveInfos, dataGachaTiyer);
}

std::vector<WaveWithTier> UnitsOutCampaignData::GetWave(const Amounts& amounts,
                                                        const Tiers& tiers) {
  std::vector<WaveWithTier> wave;
  // The amount is drawn once, before the first unit. An amount of 0 gives an empty wave.
  for (int left = GetAmount(amounts); left > 0; --left) {
    const WaveWithTier drawn = WaveOutCampaign(tiers);
    const auto group = std::ranges::find(wave, drawn.type, &WaveWithTier::type);
    if (group == wave.end()) {
      wave.push_back(drawn);
    } else {
      // Three draws with Melee first and last end as two groups, the first being Melee with a
      // count of 2.
      ++group->eCount;
    }
  }
  return wave;
}

int UnitsOutCampaignData::GetAmount(const Amounts& amounts) {
  const auto* row = RowAt(amounts, static_cast<float>(Random::Range(1, ALL_PERCENT + 1)));
  return row ? row->amount : 0;
}

TierType UnitsOutCampaignData::GetTier(const Tiers& tiers) {
  const auto* row = RowAt(tiers, Random::Range(1.f, ALL_PERCENT + 1.f));
  return row ? row->type : TierType::Melee;
}

void UnitsOutCampaignData::Load(const CatalogueFile& file) {
  file.Read(*this);
  CheckTable(dataGachaAmonutWaveInfos, file, "dataGachaAmonutWaveInfos");
  CheckTable(dataGachaTiyer, file, "dataGachaTiyer");
  CheckTable(level1AmountInfos, file, "level1AmountInfos");
  CheckTable(tierProbabilities, file, "tierProbabilities");
}
