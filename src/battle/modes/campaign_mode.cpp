/*
 * Runs a campaign battle and keeps its purse. StartFight prepares the enemy age, the waves and the
 * food; kills and crystal hits then arrive as signals or overrides and add to _coinDrop, while
 * flying coins only tell the display to catch up. The battle ends through a fallen crystal or
 * through Win, and both paths meet in WinBattle, which shows the purse and logs the result.
 */
#include "battle/modes/campaign_mode.h"

#include <cmath>

#include "battle/air_drops/air_drop_model.h"
#include "battle/control/battle_controller.h"
#include "battle/crystals/crystal_controller.h"
#include "battle/modes/dropped_coin.h"
#include "battle/units/base_character.h"
#include "framework/audio/audio_manager.h"
#include "framework/overlays/reward_flight.h"
#include "framework/pool/kr_pool.h"
#include "framework/signals/game_signal.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"
#include "model/player/upgrade_config.h"
#include "quorix/logs/q_level_log.h"
#include "services/analytics/firebase_utils.h"

namespace {

/// For each point of damage to the crystal of that enemy age.
float CoinsPerDamage(int enemyAge) { return std::ldexp(1.f, enemyAge) + 1; }

/// Won or lost; leaving does not count.
void CountBattle() {
  IntVar& battleCount = PlayerModel::PlayerBattleCount();
  battleCount.SetValue(battleCount.Value() + 1);
}

}  // namespace

// Each listener added here needs its removal in OnDisable, or a disabled mode would go on earning
// coins from crystal hits.
void CampaignMode::OnEnable() {
  BaseGameMode::OnEnable();
  BattleSignals& signals = GameSignal::Battle();
  signals.OnEnemyCrystalChange.AddListener(this, &CampaignMode::OnEnemyCrystalChange);
  signals.OnUpdateMeatByKillProgress.AddListener(this, &CampaignMode::OnUpdateMeatByKillProgress);
}

void CampaignMode::OnDisable() {
  BaseGameMode::OnDisable();
  GameSignal::Battle().OnEnemyCrystalChange.RemoveListeners(this);
  GameSignal::Battle().OnUpdateMeatByKillProgress.RemoveListeners(this);
}

float CampaignMode::GetFoodProductionSpeed() const {
  const int level = PlayerModel::PlayerAgeInfo().UpgradeLevel(UpgradeStatType::FoodProduction);
  return UpgradeConfig::GetFoodProduction(level);
}

void CampaignMode::StartFight(int eAge, PhaseType phaseType) {
  _enemyGenesisIndex = eAge;
  _wave = 0;
  _currentPhase = BattleController::EnablePhaseLevel() ? phaseType : PhaseType::None;
  CampaignData::GetInstance().Init();
  LoadSelectEnemy();
  _enemyGenesis = &AllTimelineData::GetInstance().Age(eAge);
  CrystalController::Instance().StartFight();
  // The wave routine reads the age, the phase, the wave counter and _enemyGenesis, so all four are
  // set before it starts.
  SpawnEnemies();
  StartProduceFood(PlayerGenesisData().foodStart);
  BattleController::Instance().Fight();
  _coinDrop = KRNumber::Zero();
  _timeStartFight = UtcNow();
  GameSignal::Battle().OnCollectCoin.Dispatch(_coinDrop);
  LogStart();
}

void CampaignMode::LoadSelectEnemy() const {
  CrystalController::Instance().SpawnEnemyCrystal(_enemyGenesisIndex);
}

// Does nothing if Decide refuses. No crystal falls on this path, so the victory and the battle
// count are recorded here before the popup opens.
void CampaignMode::Win() {
  if (!BattleController::Instance().Referee().Decide()) return;
  StopFight();
  RecordVictory();
  CountBattle();
  WinBattle();
}

void CampaignMode::RecordResult() {
  BaseGameMode::RecordResult();
  CountBattle();
}

/// Runs for a loss too.
void CampaignMode::WinBattle() {
  ShowResult(_coinDrop, Victory(), PlayerCurrencyType::Coin);
  LogResult();
}

// The amount is counted in prices of the player's own melee unit: 3 with a unit that costs 5 adds
// 15 food.
void CampaignMode::OnUpdateMeatByKillProgress(int meleePrices) {
  AddFood(static_cast<float>(meleePrices * PlayerGenesisData().Unit(TierType::Melee).meatCost));
}

// Coins. They count from the moment they are earned; the counter follows as each one arrives.

void CampaignMode::OnCharacterDie(BaseCharacter& unit) {
  BaseGameMode::OnCharacterDie(unit);
  if (unit.Team() != TeamId::Enemy) return;
  // The coins are booked while the argument is evaluated, so the total is already up to date if
  // the effect refreshes the counter at once.
  DropCoinEffect(unit, AddCoinWhenEnemyDie(unit));
  GameSignal::Battle().OnUpdateKillCount.Dispatch();
}

// Returns the drop without the goldEarn factor, because DropCoinEffect applies it again for its
// own figure; returning the booked amount would apply it twice.
KRNumber CampaignMode::AddCoinWhenEnemyDie(BaseCharacter& unit) {
  const KRNumber drop = unit.Stats()[CharacterStatType::DropCoin].currentValue;
  AddCoins(drop);
  return drop;
}

void CampaignMode::OnEnemyCrystalChange(ITargetAble& crystal, KRNumber applied) {
  // At enemy age 3 a point of damage pays 2^3 + 1 = 9 coins, so a hit of 20 gives 180 before the
  // multipliers.
  const KRNumber drop = applied * CoinsPerDamage(_enemyGenesisIndex);
  AddCoins(drop);
  DropCoinEffect(crystal, drop);
  CheckBossWaves(crystal.HealthPercent());
}

void CampaignMode::AddCoins(KRNumber amount) {
  const float multiplier = PlayerModel::PlayerGoldMul().CurrentGoldMultiply();
  // The factors multiply each other: a drop of 10 with goldEarn 2 and a multiplier of 1.5 adds 30.
  // They are read at the moment of earning, so a later change leaves booked coins alone.
  _coinDrop += amount * AirDropModel::Current().goldEarn * multiplier;
}

void CampaignMode::DropCoinEffect(ITargetAble& target, KRNumber amount) {
  const KRNumber worth = amount * AirDropModel::Current().goldEarn;
  AudioManager::Instance().PlayAudio(AudioType::CoinDrop);
  Node* counter = DestinationPoint::First(DestinationType::BattleCoinPoint);
  // Without a counter on screen there is nowhere to fly to, so the signals go out at once and no
  // coin is spawned.
  if (!counter) return UpdateUICoinWhenBattle(worth);
  const Vec2 position = target.MyTransform().Position();
  const Ref<DroppedCoin> coin = KRPool::Spawn(coinDropTemplate, position, 0, characterHolder.Get());
  coin->Drop(counter, [this, worth] { UpdateUICoinWhenBattle(worth); });
}

// Sends the total as it stands now, which may already include coins still in the air; worth covers
// just the coin that has arrived.
void CampaignMode::UpdateUICoinWhenBattle(KRNumber worth) const {
  GameSignal::Battle().OnCollectCoin.Dispatch(_coinDrop);
  GameSignal::Battle().OnCollectCoinFromUnit.Dispatch(worth);
}

void CampaignMode::ReceiveAirDropPercentGold(const AirDropBuffInfo& buff) {
  // Raises everything earned so far, and nothing earned later: a buffValue of 0.5 turns 200 coins
  // into 300.
  _coinDrop *= 1 + buff.buffValue;
  GameSignal::Battle().OnCollectCoin.Dispatch(_coinDrop);
  ItemMoveToDestinationSpawner::SpawnItems(SpawnItemType::Coin, DestinationType::BattleCoinPoint,
                                           {0, 0});
}

// Analytics. The start counts levels within the timeline, the result across all timelines.

void CampaignMode::LogStart() const {
  const int level = _enemyGenesisIndex + 1;
  FirebaseUtils::LogEventsAPI(fmt::format("phase_type_{:d}", BattleController::EnablePhaseLevel()));
  FirebaseUtils::LogEventsAPI("level_start", {{"level", level}});
  FirebaseUtils::LogEventsAPI("game_level_start", {{"game_level", level}});
}

void CampaignMode::LogResult() const {
  const int earlierLevels = TimelineData::AGES * PlayerModel::PlayerAgeInfo().currentTimeline;
  const int level = earlierLevels + _enemyGenesisIndex + 1;
  const auto phase = static_cast<int>(BattleController::Instance().CurrentPhaseType());
  const std::string event = Victory() ? "level_complete" : "level_fail";
  FirebaseUtils::LogEventsAPI(event, {{"level", level}, {"phase", phase}});
  FirebaseUtils::LogEventsAPI("game_" + event, {{"game_level", level}, {"phase", phase}});
  if (Victory()) {
    // With phases enabled, level 8 won in phase 2 is logged as level_complete_8_2, otherwise as
    // level_complete_8.
    const std::string suffix =
        BattleController::EnablePhaseLevel() ? fmt::format("_{}", phase) : "";
    FirebaseUtils::LogEventsAPI(fmt::format("level_complete_{}{}", level, suffix));
  }
  const std::chrono::duration<double> duration = UtcNow() - _timeStartFight;
  const auto status = Victory() ? quorix::LevelStatus::Pass : quorix::LevelStatus::Fail;
  // This log takes the level counted from 0, unlike the events above.
  FirebaseUtils::LogLevelStatus(level - 1, duration.count(), _wave, status);
}
