/*
 * Reads and checks the scripts of the enemy's waves, picks one for a battle and shifts its times
 * by the enemy's age. Loading checks that the weights of each list used for a draw add up to 1,
 * which the draw relies on. The only battle state is the isSpawned of each boss, which Init
 * clears.
 */
#include "battle/waves/campaign_data.h"

#include <cmath>

#include "engine/core/random.h"
#include "model/player/player_model.h"
#include "platform/json/json_record.h"
#include "services/remote/q_remote.h"

BOOST_DESCRIBE_STRUCT(WaveWithTier, (), (type, eCount, isBoss))
BOOST_DESCRIBE_STRUCT(CampaignWaveInfo, (), (timeSpawn, enemies))
BOOST_DESCRIBE_STRUCT(CampaignEnemyInfo, (), (probability, phaseType, waves))
BOOST_DESCRIBE_STRUCT(BossWaveConfig, (), (healthDropToSpawnBoss, statScaler, sizeScaler))
BOOST_DESCRIBE_STRUCT(CampaignData, (),
                      (campaignWaves, campaignWaves2To5, campaignWaves6, campaignWavesByPhase,
                       level1Wave, bossWaves))

namespace {

constexpr int LAST_AGE = PlayerAgeInfo::AGE_COUNT;
constexpr float WEIGHT_TOLERANCE = 0.001f;

bool IsMiddleAge(int genesis) { return genesis > 0 && genesis < LAST_AGE; }

void CheckScript(const CampaignEnemyInfo& script, const CatalogueFile& place) {
  place.Require(!script.waves.empty(), "waves", "expected at least one");
  float previous = 0;
  for (std::size_t index = 0; index < script.waves.size(); ++index) {
    const CampaignWaveInfo& wave = script.waves[index];
    const CatalogueFile wavePlace = place.In("waves", index);
    // Equal times pass, so two waves may come together.
    wavePlace.Require(wave.timeSpawn >= previous, "timeSpawn", "is out of order");
    previous = wave.timeSpawn;
    for (std::size_t group = 0; group < wave.enemies.size(); ++group) {
      wavePlace.In("enemies", group)
          .Require(wave.enemies[group].eCount > 0, "eCount", "must be above 0");
    }
  }
}

void CheckScripts(const std::vector<CampaignEnemyInfo>& scripts, const CatalogueFile& file,
                  std::string_view field) {
  float total = 0;
  for (std::size_t index = 0; index < scripts.size(); ++index) {
    CheckScript(scripts[index], file.In(field, index));
    total += scripts[index].probability;
  }
  // Sums of decimal fractions are rarely exact in floats, hence the tolerance.
  file.Require(std::abs(total - 1) < WEIGHT_TOLERANCE, field, "probabilities must add up to 1");
}

}  // namespace

bool CampaignData::IsEasyLevel() {
  return PlayerModel::IsPlayLevel1() &&
         quorix::QuorixConfig::Instance<QRemote>().use_easy_difficult_level;
}

void CampaignData::Init() {
  for (BossWaveConfig& boss : bossWaves) boss.isSpawned = false;
}

// The first level is settled before the age is looked at. The result refers into this object's own
// lists, so it must not outlive them.
const CampaignEnemyInfo& CampaignData::GetCampaign(int genesis) const {
  if (IsEasyLevel()) return level1Wave;
  if (PlayerModel::IsPlayLevel1()) return campaignWaves.at(0);
  if (genesis == 0) return GetCampaignEnemyInfo(campaignWaves);
  if (IsMiddleAge(genesis)) return GetCampaignEnemyInfo(campaignWaves2To5);
  if (genesis == LAST_AGE) return GetCampaignEnemyInfo(campaignWaves6);
  return campaignWaves.at(0);
}

const CampaignEnemyInfo& CampaignData::GetCampaignEnemyInfo(
    const std::vector<CampaignEnemyInfo>& list) {
  const float draw = Random::Value();
  float sum = 0;
  for (const CampaignEnemyInfo& script : list) {
    // With weights 0.5, 0.3 and 0.2, a draw of 0.6 passes the first sum and stops at the second,
    // 0.8.
    sum += script.probability;
    if (draw <= sum) return script;
  }
  // Rounding can leave the full sum just below the draw; the first script then stands in. An empty
  // list throws here.
  return list.at(0);
}

float CampaignData::GetTimeSpawn(float time, int genesis, int wave) {
  if (!IsMiddleAge(genesis)) return time;
  // The table is indexed by age, so it needs an entry for each middle age.
  const int bonus = wave >= WAVE_START_BONUS_TIME ? BonusTimeForWave[genesis] : 0;
  // In middle age 2, wave 8 scripted for 60 comes at 60 + 2 - 8 = 54.
  return time + static_cast<float>(bonus - (genesis - 1) * wave);
}

void CampaignData::Load(const CatalogueFile& file) {
  file.Read(*this);
  CheckScripts(campaignWaves, file, "campaignWaves");
  CheckScripts(campaignWaves2To5, file, "campaignWaves2To5");
  CheckScripts(campaignWaves6, file, "campaignWaves6");
  // This script is used without a draw, so its weight is not checked.
  CheckScript(level1Wave, file.In("level1Wave"));
  for (std::size_t index = 0; index < bossWaves.size(); ++index) {
    const CatalogueFile place = file.In("bossWaves", index);
    place.Require(bossWaves[index].statScaler > 0, "statScaler", "must be above 0");
    place.Require(bossWaves[index].sizeScaler > 0, "sizeScaler", "must be above 0");
  }
}
