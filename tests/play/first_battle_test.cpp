/*
 * Plays a first battle through the screen, tapping the first unit card once a second whenever it
 * can, then restarts to check that the coins, the phase and the unlocked tab are still there.
 */
#include "support/game_test.h"

namespace {

using FirstBattleTest = GameTest;

TEST_F(FirstBattleTest, ANewPlayerWinsTheFirstPhaseAndKeepsWhatItBrought) {
  constexpr double LONGEST_BATTLE = 120;  // seconds
  StartAsNewPlayer();
  Tap("GamePlayScreen.battleBtn");
  for (int second = 0; second < LONGEST_BATTLE && !IsOpen("EndGamePopup"); ++second) {
    if (game.CanTap("UnitSpawnItemUI.spawnBtn#0")) game.Tap("UnitSpawnItemUI.spawnBtn#0");
    game.Wait(1);
  }
  ASSERT_TRUE(game.WaitUntil([&] { return game.CanTap("EndGamePopup.closeBtn"); }));
  Tap("EndGamePopup.closeBtn");
  // Read before the restart, to compare with the coins loaded after it.
  const float reward = Coins();
  EXPECT_GT(reward, 0);

  Restart();
  EXPECT_EQ(Coins(), reward);
  EXPECT_EQ(Progress().currentPhaseType, PhaseType::Phase_2);
  EXPECT_TRUE(game.CanTap("UIManager.tabs#1")) << "one battle unlocks the upgrades";
}

}  // namespace
