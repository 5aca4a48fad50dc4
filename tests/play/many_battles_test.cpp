// CRYSTALFRONT_BATTLES sets the number of battles.

#include "engine/routines/routine_scheduler.h"
#include "engine/tweens/tween.h"
#include "framework/signals/game_signal.h"
#include "model/player/game_settings_model.h"
#include "play/test_knobs.h"
#include "support/game_test.h"

namespace {

using Census = std::map<std::string, std::size_t>;

// Adds up the counts; the fold needs at least one signal.
std::size_t ListenersOf(const auto&... signals) { return (signals.ListenerCount() + ...); }

Census TakeCensus() {
  const BattleSignals& battle = GameSignal::Battle();
  // A component left behind inactive raises the second count but not the first.
  return {
      {"active components",
       Scenes::TreeRoot().GetAllInChildren<Component>(Search::ActiveOnly).size()},
      {"components", Scenes::TreeRoot().GetAllInChildren<Component>().size()},
      {"routines", PerRun<RoutineScheduler>().Count()},
      {"tweens", tween::LiveCount()},
      {"listeners",
       ListenersOf(
           battle.OnStartBattle, battle.OnCharacterDie, battle.OnCrystalDestroy, battle.OnStopFight,
           battle.OnUpdateMeat, battle.OnProduceFood, battle.OnEndBattle, battle.OnSpawnUnit,
           battle.OnCollectCoin, battle.OnCollectCoinFromUnit, battle.OnEnemyCrystalChange,
           battle.OnUseSkill, battle.OnUpdateKillCount, battle.OnPushBackWhenSpawnBoss,
           PlayerModel::PlayerCoin().onValueChange, PlayerModel::PlayerLeaf().onValueChange)}};
}

class ManyBattlesTest : public GameTest {
 protected:
  /// To its end, and back to a home tab that has come to rest.
  void Fight() {
    constexpr int LONGEST_BATTLE = 300;  // seconds
    constexpr double REWARD_FLIGHT = 4;  // seconds
    Tap("GamePlayScreen.battleBtn");
    for (int second = 0; !game.CanTap("EndGamePopup.closeBtn"); ++second) {
      // Fails after 300 s of play instead of looping for ever.
      ASSERT_LT(second, LONGEST_BATTLE);
      // The cards take turns of five seconds: seconds 0 to 4 tap card 0, 5 to 9 card 1, 10 to 14
      // card 2, and 15 starts again.
      const std::string card = fmt::format("UnitSpawnItemUI.spawnBtn#{}", second / 5 % 3);
      if (game.CanTap(card)) game.Tap(card);
      game.Wait(1);
    }
    Tap("EndGamePopup.closeBtn");
    // What still flies after a battle would otherwise be counted in the census.
    game.Wait(REWARD_FLIGHT);
  }
};

TEST_F(ManyBattlesTest, NothingPilesUp) {
  constexpr int BATTLES_TO_FILL_POOLS = 16;
  Local().ads = Settings::Local::Ads::None;
  StartAsVeteran([] {
    GameSettingsModel::Instance().userRated.SetValue(true);
    Progress().currentUnlockAge = Progress().currentBattleAge = PlayerAgeInfo::AGE_COUNT;
    Progress().currentPhaseType = PhaseType::Phase_3;
    for (PlayerUnitUnlockStatus& unit : Progress().unitUnlocked) unit.isUnlocked = true;
    for (PlayerUpgradeStat& stat : Progress().upgradeStats) stat.currentLevel = 20;
  });
  // A fatal failure inside Fight returns only from Fight, so each call is checked here. These
  // battles come before the first census, since pools that are still growing would look like a
  // leak.
  for (int battle = 0; battle < BATTLES_TO_FILL_POOLS; ++battle) ASSERT_NO_FATAL_FAILURE(Fight());
  const Census early = TakeCensus();

  // With 20 battles a kind may grow by at most 19: from 100 to 119 passes, while one left over in
  // each battle makes 120 and fails.
  const int battles = Knob("CRYSTALFRONT_BATTLES", 20);
  for (int battle = 0; battle < battles; ++battle) ASSERT_NO_FATAL_FAILURE(Fight());

  // A red dot may have come on meanwhile, but a leak adds at least one thing in every battle.
  for (const auto& [kind, count] : TakeCensus()) EXPECT_LT(count, early.at(kind) + battles) << kind;
}

}  // namespace
