/// The battlefield with the game's content, services and popups, but without the lobby or the
/// battle's own screen. A test gives its orders as that screen would, through the signals.
#pragma once

#include "battle/control/battle_controller.h"
#include "battle/modes/base_game_mode.h"
#include "battle/units/base_character.h"
#include "framework/signals/game_signal.h"
#include "support/model_test.h"

class BattleTest : public ModelTest {
 protected:
  /// From a crystal's fall to its result, with a little to spare.
  static constexpr double RESULT_DELAY = 1.6;  // seconds

  void SetUp() override;
  void SetUpRun(Runtime& run) override;
  /// Fills the scene's canvas, behind the overlays, at every start.
  virtual void AddInterface(RectTransform& /*canvas*/) {}
  /// Returns once the scene and the services have started.
  void Restart();

  static BattleController& Battle() { return BattleController::Instance(); }
  static void StartCampaign(int enemyAge = 0, PhaseType phase = PhaseType::Phase_1);
  static void StartDungeon(int level = 0, int model = 0);
  /// Ends the battle without a result or a reward.
  static void EndBattle() { GameSignal::Battle().OnEndBattle.Dispatch(); }
  /// Waits for the result's popup and takes the plain reward.
  void CollectResult();

  /// A unit of the player's own age, paid for as if its card were tapped.
  static BaseCharacter& SpawnPlayer(TierType tier = TierType::Melee);
  /// An extra unit in a campaign battle.
  static BaseCharacter& SpawnEnemy(TierType tier = TierType::Melee);
  /// The live units of that team, oldest first.
  static std::vector<BaseCharacter*> Units(TeamId team);
  static float Stat(const BaseCharacter& unit, CharacterStatType type);
  static void Kill(ITargetAble& target);
  static void FellCrystal(TeamId team);
  /// Lets a long battle go on, whoever reaches a crystal.
  static void FortifyCrystals();

  static float Food() { return Battle().CurrentMode().CurrentMeatStatus()->currentMeat; }
  /// What the running battle has earned.
  static float Reward() { return Battle().CurrentMode().RewardDrop().ToFloat(); }
  /// 1 plays levels in phases, 2 plays the "PA3" waves, and any other whole levels.
  static void SetWaveVariant(int variant);
  std::vector<std::string> Popups() const;
};
