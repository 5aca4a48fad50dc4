/// The centre of every battle. It switches between the game modes, holds the live units and steps
/// them, and takes a battle through its three states: fighting, stopped while the result is shown,
/// and ended.
#pragma once

#include <vector>

#include "battle/control/battle_referee.h"
#include "battle/control/game_mode_type.h"
#include "framework/singletons/mono_singleton.h"
#include "model/player/progress_types.h"

class BaseCharacter;
class BaseGameMode;
class Crystal;
enum class TeamId : int;

struct GameModeInfo {
  GameModeType type = GameModeType::Campaign;
  Ref<BaseGameMode> gameMode;
};

class BattleController : public MonoSingleton<BattleController> {
 public:
  std::vector<GameModeInfo> gameModeInfos;
  /// The parent of the pooled objects of a battle. All its children go back to the pool at the end.
  Ref<Node> characterHolder;
  /// From the start of a battle until its result is collected.
  bool isBattle = false;
  /// Which of the dungeon's bosses comes.
  int modelBoss = 0;

  /// The live units of both teams, oldest first. It never changes while they are being stepped.
  static std::vector<Ref<BaseCharacter>>& Characters() { return Instance()._characters; }
  static const std::vector<Ref<Crystal>>& Crystals();
  static Node& CharacterHolder() { return *Instance().characterHolder; }
  /// A battle runs and has no result yet.
  static bool IsFighting() { return Instance()._referee.IsUndecided(); }

  /// Campaign levels are played in three phases.
  static bool EnablePhaseLevel();
  /// The first timeline has short battles without endless waves or bosses.
  static bool EnablePa3();

  GameModeType ModeType() const { return _mode; }
  /// Changes `CurrentMode` too, but not which mode is active.
  void SetModeType(GameModeType type);
  BaseGameMode& CurrentMode() const;
  /// The dungeon level of the latest boss battle.
  int EnemyBossAge() const { return _enemyBossAge; }
  /// Of the running battle, or of the last one.
  PhaseType CurrentPhaseType() const { return _phaseType; }
  BattleReferee& Referee() { return _referee; }

  Crystal* PlayerCrystal() const;
  Crystal* EnemyCrystal() const;
  Vec2 GetSpawnPoint(TeamId team) const;

  void StartBattle(GameModeType type, int enemyGenesisIndex, PhaseType phaseType);
  void GotoGameMode(GameModeType modeType);
  /// Starts stepping the live units, once each fixed step.
  void Fight();
  /// Halts everything that the controller started. The units stay on the field.
  void StopFight();
  /// The player gives up: stops the fight. False, with nothing done, when the battle has its result
  /// already; that one is then shown by the mode.
  bool Leave();
  void OnEndBattle();
  void StunAll();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  Routine StepCharacters();
  void ClearField();

  std::vector<Ref<BaseCharacter>> _characters;
  RoutineHandle _fightCt;
  BattleReferee _referee;
  GameModeType _mode = GameModeType::Campaign;
  Ref<BaseGameMode> _currentMode;
  int _enemyBossAge = 0;
  PhaseType _phaseType = PhaseType::None;
};
