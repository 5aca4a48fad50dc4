/*
 * Decides when enemies appear and where they stand. SendWaves plays the scripted waves up to
 * WaveLimit and then, if the mode allows it, sends endless ones; each goes through SendWave, which
 * places its groups in formation and counts the wave. Bosses called by damage to the crystal come
 * by a separate path, CheckBossWaves, and do not raise the wave count. Both paths take their units
 * from _enemyGenesis, which StartFight must have set.
 */
#include <algorithm>

#include "battle/control/battle_controller.h"
#include "battle/modes/campaign_mode.h"
#include "battle/speed/time_controller.h"
#include "battle/units/base_character.h"
#include "battle/units/battle_utils.h"
#include "battle/waves/units_out_campaign_data.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"

namespace {

constexpr int PHASE_1_WAVES = 4;
constexpr int PHASE_2_WAVES = 7;
constexpr float ENDLESS_WAVE_INTERVAL = 10;  // seconds at normal speed

bool IsFirstTimeline() { return PlayerModel::PlayerAgeInfo().currentTimeline == 0; }

Vec2 EnemySpawnPoint() { return BattleController::Instance().GetSpawnPoint(TeamId::Enemy); }

/// Where the unit at `index` of a wave stands, from the spawn point, while `total` are placed. A
/// full column is a wedge with its middle in front; fewer stand on either side of the middle.
Vec2 FormationOffset(int index, int total, int perColumn) {
  // The lanes are laid out for columns of three. In spacing units, a total of 5 puts indices 0 to
  // 4 at (0, 0), (0.5, 1), (0.5, -1), (1, 0) and (1.5, 1); a total of 2 gives (0, -1) and (0, 1).
  const int place = index % perColumn;
  const bool isFull = total >= perColumn;
  const int wedgeLane = place == 2 ? -1 : place;
  const int shortLane = place == 0 ? -1 : 1;
  const float stagger = isFull && place != 0 ? 0.5f : 0;
  return {(static_cast<float>(index / perColumn) + stagger) * BattleUtils::SPACE_OFFSET_X,
          static_cast<float>(isFull ? wedgeLane : shortLane) * BattleUtils::SPACE_OFFSET_Y};
}

}  // namespace

bool CampaignMode::CanInfinityWaveAndBoss() const {
  // This switch takes precedence: while it is on, the timeline alone decides and the phase is
  // ignored.
  if (BattleController::EnablePa3()) return !IsFirstTimeline();
  return _currentPhase == PhaseType::None || _currentPhase == PhaseType::Phase_3;
}

void CampaignMode::SpawnEnemies() {
  // Ends a routine left from before, so that two never send waves side by side.
  _spawnECt.Stop();
  _spawnECt = StartRoutine(SendWaves());
}

/// Each wait takes the game speed of the moment at which it starts.
Routine CampaignMode::SendWaves() {
  const CampaignEnemyInfo& script = CampaignData::GetInstance().GetCampaign(_enemyGenesisIndex);
  float previous = 0;
  for (const CampaignWaveInfo& wave : script.waves | std::views::take(WaveLimit())) {
    // _wave is still the index of the wave about to be sent, since SendWave raises it afterwards.
    const float time = CampaignData::GetTimeSpawn(wave.timeSpawn, _enemyGenesisIndex, _wave);
    // Times count from the start of the routine, so each wait covers the difference: times 5 and
    // 12 at game speed 2 wait 2.5 and then 3.5 seconds.
    co_await WaitSeconds((time - previous) / TimeController::GameSpeed());
    SendWave(wave.enemies);
    previous = time;
  }
  if (!CanInfinityWaveAndBoss()) co_return;
  while (true) {
    co_await WaitSeconds(ENDLESS_WAVE_INTERVAL / TimeController::GameSpeed());
    SendWave(UnitsOutCampaignData::GetInstance().SpawnUnitsOutCampaign());
  }
}

/// How much of the script this battle plays; a shorter script just ends early.
int CampaignMode::WaveLimit() const {
  if (BattleController::EnablePa3() && IsFirstTimeline()) {
    // The floor of 0 matters because std::views::take must not be given a negative count.
    return std::max(AllTimelineData::GetInstance().amountWaveByPA3.at(_enemyGenesisIndex), 0);
  }
  if (_currentPhase == PhaseType::Phase_1) return PHASE_1_WAVES;
  if (_currentPhase == PhaseType::Phase_2) return PHASE_2_WAVES;
  return std::numeric_limits<int>::max();
}

void CampaignMode::SendWave(const std::vector<WaveWithTier>& groups) {
  SpawnEnemiesByAge(*_enemyGenesis, groups);
  ++_wave;
}

void CampaignMode::SpawnEnemiesByAge(const GenesisData& age,
                                     const std::vector<WaveWithTier>& groups) {
  int start = 0;
  for (const WaveWithTier& group : groups) {
    const GenesisUnit& unit = group.IsNormalWave() ? age.Unit(group.type) : age.bossUnit;
    SpawnUnitEnemy(unit, TeamId::Enemy, group.eCount, start);
    // Later groups continue the numbering, so groups of 2 and 3 take indices 0 to 1 and 2 to 4;
    // restarting at 0 would put them on the same spots.
    start += group.eCount;
  }
}

void CampaignMode::SpawnUnitEnemy(const GenesisUnit& unit, TeamId teamId, int spawnCount,
                                  int startIndex) {
  const Vec2 spawnPoint = BattleController::Instance().GetSpawnPoint(teamId);
  const int total = startIndex + spawnCount;
  for (int index = startIndex; index < total; ++index) {
    const Vec2 position = spawnPoint + FormationOffset(index, total, maxSpawnInRow);
    BaseCharacter& character = TakeFromPool(unit.UnitTemplate(), position);
    NameAtRandom(character, teamId == TeamId::Enemy ? "Enemy" : "Player");
    Enlist(character, unit.statInfo, teamId);
  }
}

/// One hit calls one boss at most.
void CampaignMode::CheckBossWaves(float healthPercent) {
  if (!BattleController::IsFighting()) return;
  // Taken by reference, so that isSpawned lasts from one hit to the next. With thresholds 70 and
  // 40 in that order, a hit that leaves 30 calls the first boss, and the next hit calls the
  // second.
  for (BossWaveConfig& cfg : CampaignData::GetInstance().bossWaves) {
    if (cfg.isSpawned || healthPercent > cfg.healthDropToSpawnBoss) continue;
    cfg.isSpawned = true;
    return SpawnBossUnit(cfg);
  }
}

void CampaignMode::SpawnBossUnit(const BossWaveConfig& cfg) {
  if (!CanInfinityWaveAndBoss()) return;
  const GenesisUnit& unit = _enemyGenesis->bossUnit;
  BaseCharacter& boss = TakeFromPool(unit.UnitTemplate(), EnemySpawnPoint(), cfg.sizeScaler);
  boss.GetNode().SetName(fmt::format("Boss Unit - {}", cfg.sizeScaler));
  // The scale goes onto a local value, while the other overload passes on unit.statInfo unscaled.
  CharacterStatInfo stats = unit.GetStatInfo();
  stats.UpdateWithScale(cfg.statScaler);
  Enlist(boss, stats, TeamId::Enemy);
}

// Unlike the scaled overload, this one spawns in any phase.
void CampaignMode::SpawnBossUnit() {
  const GenesisUnit& unit = _enemyGenesis->bossUnit;
  Enlist(TakeFromPool(unit.UnitTemplate(), EnemySpawnPoint()), unit.statInfo, TeamId::Enemy);
}
