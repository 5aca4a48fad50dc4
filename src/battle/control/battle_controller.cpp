/*
 * Drives a battle from the signals it listens to while enabled. StartBattle opens the referee,
 * switches the mode and starts the air drops, the skills and the mode itself; Fight then ticks the
 * live units. StopFight freezes the field while the units stay visible, and OnEndBattle clears it.
 * The referee decides which ending counts, so a battle that is left and one that is won cannot
 * both be settled.
 */
#include "battle/control/battle_controller.h"

#include <algorithm>

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "battle/crystals/crystal.h"
#include "battle/crystals/crystal_controller.h"
#include "battle/modes/base_game_mode.h"
#include "battle/skills/skill_data.h"
#include "battle/states/base_character_state_machine.h"
#include "battle/units/base_character.h"
#include "framework/pool/kr_pool.h"
#include "framework/signals/game_signal.h"
#include "model/boosters/buff_form_booster.h"
#include "services/remote/q_remote.h"

namespace {

// Values of `QRemote::version_ab_test`.
constexpr int PHASE_LEVEL_VARIANT = 1;
constexpr int PA3_VARIANT = 2;

constexpr float STUN_ALL_TIME = 5;  // seconds

// One remote value selects the variant, so EnablePhaseLevel and EnablePa3 are never both true.
int WaveVariant() { return quorix::QuorixConfig::Instance<QRemote>().version_ab_test; }

}  // namespace

const std::vector<Ref<Crystal>>& BattleController::Crystals() {
  return CrystalController::Instance().CurrentCrystals();
}

bool BattleController::EnablePhaseLevel() { return WaveVariant() == PHASE_LEVEL_VARIANT; }

bool BattleController::EnablePa3() { return WaveVariant() == PA3_VARIANT; }

void BattleController::SetModeType(GameModeType type) {
  _mode = type;
  const auto info = std::ranges::find(gameModeInfos, type, &GameModeInfo::type);
  // A type that was not registered leaves no current mode, and CurrentMode must not be called
  // then.
  _currentMode = info == gameModeInfos.end() ? nullptr : info->gameMode;
}

BaseGameMode& BattleController::CurrentMode() const { return *_currentMode; }

Crystal* BattleController::PlayerCrystal() const {
  return CrystalController::Instance().PlayerCrystal();
}

Crystal* BattleController::EnemyCrystal() const {
  return CrystalController::Instance().EnemyCrystal();
}

Vec2 BattleController::GetSpawnPoint(TeamId team) const {
  // The crystal of that team must exist, as it is used without a check.
  const Ref<Crystal> crystal = team == TeamId::Enemy ? EnemyCrystal() : PlayerCrystal();
  return crystal->SpawnPoint().Position();
}

void BattleController::OnEnable() {
  BattleSignals& signals = GameSignal::Battle();
  signals.OnStartBattle.AddListener(this, &BattleController::StartBattle);
  signals.OnEndBattle.AddListener(this, &BattleController::OnEndBattle);
  signals.OnChangeGameMode.AddListener(this, &BattleController::GotoGameMode);
}

void BattleController::OnDisable() {
  BattleSignals& signals = GameSignal::Battle();
  signals.OnStartBattle.RemoveListeners(this);
  signals.OnEndBattle.RemoveListeners(this);
  signals.OnChangeGameMode.RemoveListeners(this);
}

void BattleController::Start() {
  isBattle = false;
  GotoGameMode(GameModeType::Campaign);
  CrystalController::Instance().CreateDefaultCrystal();
}

void BattleController::GotoGameMode(GameModeType modeType) {
  for (const GameModeInfo& info : gameModeInfos) {
    if (info.type == modeType) {
      info.gameMode->PreloadBattle();
    } else {
      info.gameMode->CloseMode();
    }
  }
  // Changed last: while the modes are being preloaded and closed, ModeType and CurrentMode still
  // give the previous mode.
  SetModeType(modeType);
}

void BattleController::StartBattle(GameModeType type, int enemyGenesisIndex, PhaseType phaseType) {
  isBattle = true;
  // Stored before the mode is prepared, because Crystal::OnCreate scales the enemy crystal's
  // health by the current phase.
  _phaseType = phaseType;
  _referee.Begin();
  BuffFormBooster::Instance().StartUseBlessing();
  GotoGameMode(type);
  // Comes after GotoGameMode, since the choice of free buffs depends on ModeType.
  AirDropBuffStatsData::GetInstance().StartFight();
  SkillData::GetInstance().StartFight();
  CurrentMode().StartFight(enemyGenesisIndex, phaseType);
  // A campaign battle leaves the last dungeon level as it was.
  if (type == GameModeType::BossDungeon) _enemyBossAge = enemyGenesisIndex;
}

void BattleController::Fight() {
  // Without this a second call would leave two routines running, and each unit would be ticked
  // twice in a fixed step.
  _fightCt.Stop();
  _fightCt = StartRoutine(StepCharacters());
}

Routine BattleController::StepCharacters() {
  while (true) {
    co_await WaitFixedStep();
    for (const Ref<BaseCharacter>& unit : _characters) unit->Fsm().Tick();
  }
}

void BattleController::StopFight() {
  BuffFormBooster::Instance().StopUseBlessing();
  _fightCt.Stop();
  for (const Ref<BaseCharacter>& unit : _characters) {
    // A beaten dungeon boss stays in the list.
    if (!unit->IsDie()) unit->Fsm().ForceSetState(StateID::Idle);
  }
  // Clears the active buffs and ends the crate countdown, so no crate is launched while the result
  // is shown.
  AirDropBuffStatsData::GetInstance().StopFight();
  SkillData::GetInstance().StopBattle();
}

bool BattleController::Leave() {
  // Decide also claims the result, so a crystal that falls later is refused.
  if (!_referee.Decide()) return false;
  CurrentMode().StopFight();
  return true;
}

void BattleController::OnEndBattle() {
  // A battle that ends without a result is stopped here as if the player had left; with a result
  // this does nothing. It has to come before Close, after which Decide would refuse and the mode
  // would not be stopped.
  Leave();
  _referee.Close();
  isBattle = false;
  ClearField();
  CurrentMode().OnEndGame();
}

/// The holder also has what is not in the live list: coins, and a golem that is still appearing.
void BattleController::ClearField() {
  // The live list is emptied before the first unit goes back, so whatever despawning does to that
  // list cannot disturb this loop.
  for (const Ref<BaseCharacter>& unit : std::exchange(_characters, {})) KRPool::DeSpawn(unit);
  for (int i = 0; i < characterHolder->ChildCount(); ++i) {
    KRPool::DeSpawn(characterHolder->Child(i));
  }
}

void BattleController::StunAll() {
  for (const Ref<BaseCharacter>& unit : _characters) unit->MakeStun(STUN_ALL_TIME);
}
