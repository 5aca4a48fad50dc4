/*
 * Runs the dungeon fight from the delayed arrival of one boss to the result popup. StartFight
 * starts the boss's timer, the food and the fight; after that, the boss's death or the fall of the
 * player's crystal leads to ShowResult. Both popups get a closing callback that returns the player
 * to the dungeon screen, and OnEndGame makes the campaign the current mode again.
 */
#include "battle/modes/boss_dungeon_mode.h"

#include "battle/control/battle_controller.h"
#include "battle/crystals/crystal_controller.h"
#include "battle/lobby_link.h"
#include "battle/modes/boss_data.h"
#include "battle/units/base_character.h"
#include "model/ages/timeline_data.h"
#include "model/player/player_model.h"

namespace {

void BackDungeonScreen() { LobbyLink::Current().backDungeonScreen(); }

}  // namespace

KRNumber BossDungeonMode::RewardDrop() const { return BossData::GetLeafReward(_enemyGenesisIndex); }

void BossDungeonMode::StartFight(int level, PhaseType) {
  _enemyGenesisIndex = level;
  CrystalController::Instance().StartFight();
  SpawnEnemies();
  const TimelineData& firstTimeline = AllTimelineData::GetInstance().GetCurrentTimeline(0);
  // The starting food comes from the first timeline, whichever one the player has reached.
  StartProduceFood(
      firstTimeline.ages.at(PlayerModel::PlayerAgeInfo().currentAgeFightBoss).foodStart);
  BattleController::Instance().Fight();
}

void BossDungeonMode::SpawnEnemies() { _spawnECt = StartRoutine(SendBoss()); }

Routine BossDungeonMode::SendBoss() {
  co_await WaitSeconds(timeSpawnBoss);
  const BattleController& battle = BattleController::Instance();
  BossData& bosses = BossData::GetInstance();
  // GetBoss has to run before SetUpBoss below, which reads the attack range from the template
  // stored here.
  BaseCharacter& boss =
      TakeFromPool(bosses.GetBoss(battle.modelBoss), battle.GetSpawnPoint(TeamId::Enemy));
  NameAtRandom(boss, "Boss");
  Enlist(boss, bosses.SetUpBoss(battle.EnemyBossAge()), TeamId::Enemy);
}

void BossDungeonMode::OnCharacterDie(BaseCharacter& unit) {
  if (unit.Team() != TeamId::Enemy) return BaseGameMode::OnCharacterDie(unit);
  // When Decide refuses, the boss's death neither stops the fight nor pays.
  if (!BattleController::Instance().Referee().Decide()) return;
  StopFight();
  WinBattle();
}

void BossDungeonMode::WinBattle() {
  // Level 4 pays 50 + 4 = 54 gems. The victory is stored right after this call, without waiting
  // for the popup to close.
  ShowResult(RewardDrop(), true, PlayerCurrencyType::Gem, GetRewardAndBackDungeonScreen);
  PlayerModel::PlayerAgeInfo().VictoryBoss(_enemyGenesisIndex);
}

void BossDungeonMode::GetRewardAndBackDungeonScreen() {
  PlayerModel::PlayerKeyInfo().UseKeyBoss();
  BackDungeonScreen();
}

/// Only the player's crystal can fall here.
void BossDungeonMode::OnCrystalDestroy(ITargetAble&) {
  ShowResult(KRNumber::Zero(), false, PlayerCurrencyType::Gem, BackDungeonScreen);
}

void BossDungeonMode::OnEndGame() {
  // No enemy crystal is put up while the dungeon is the current mode.
  BattleController::Instance().SetModeType(GameModeType::Campaign);
  BaseGameMode::OnEndGame();
}
