// The first battles of a new player who reads slowly and plays by what the screen suggests.
// The naive player prints each battle of its first hour.

#include <fmt/format.h>

#include "engine/core/time.h"
#include "play/player/naive_player.h"
#include "play/test_knobs.h"
#include "support/game_test.h"

namespace {

constexpr double MINUTE = 60;  // seconds
constexpr double LONGEST_BATTLE = 180;

class LongFirstSessionTest : public GameTest {
 protected:
  LongFirstSessionTest() { game.options.seed = TestSeed(); }

  /// Taps the card whenever it lights up, from `delay` seconds after the tutorial first points
  /// at it.
  bool PlayTheTutorialBattle(std::optional<double> delay) {
    constexpr double GLANCE_TIME = 0.5;  // seconds
    StartAsNewPlayer();
    Tap("GamePlayScreen.battleBtn");
    EXPECT_TRUE(game.WaitUntil([this] { return game.Shows("Send a fighter!"); }));
    for (double time = 0; time < LONGEST_BATTLE && !IsOpen("EndGamePopup"); time += GLANCE_TIME) {
      const bool isTapping = delay && time >= *delay;
      if (isTapping && game.CanTap("UnitSpawnItemUI.spawnBtn#0")) {
        game.Tap("UnitSpawnItemUI.spawnBtn#0");
      }
      game.Wait(GLANCE_TIME);
    }
    EXPECT_TRUE(IsOpen("EndGamePopup"));
    return Progress().currentPhaseType == PhaseType::Phase_2;
  }
};

TEST_F(LongFirstSessionTest, APlayerWhoWaitsHalfAMinuteAtTheFirstHintStillWinsTheTutorialBattle) {
  constexpr double HESITATION = 30;  // seconds
  EXPECT_TRUE(PlayTheTutorialBattle(HESITATION));
}

TEST_F(LongFirstSessionTest, APlayerWhoNeverTapsLosesTheTutorialBattle) {
  EXPECT_FALSE(PlayTheTutorialBattle(std::nullopt));
}

// The naive player plays on to the end of its first hour, and prints every battle. A few seeds
// in 36 still lose 5 to 7 in a row, where it meets the Medieval Age's enemies before it can pay
// for the evolve (docs/balance.md).
TEST_F(LongFirstSessionTest, ANaivePlayerWinsHalfItsFirstTenBattles) {
  constexpr int FIRST_BATTLES = 10;
  constexpr int FEWEST_WINS = 5;
  constexpr int MOST_LOSSES_IN_A_ROW = 4;
  constexpr double SESSION = 60 * MINUTE;
  constexpr double SITTING = 15 * MINUTE;
  StartAsNewPlayer();
  NaivePlayer player(game);
  std::vector<bool> results;
  double playTime = 0;
  for (double sitting = SITTING; playTime < SESSION; sitting += SITTING) {
    while (playTime < sitting) {
      const double start = Time::RealSinceStartup();
      const std::string level = fmt::format("age {}, level {}-{}", Progress().currentUnlockAge + 1,
                                            Progress().currentBattleAge + 1,
                                            static_cast<int>(Progress().currentPhaseType));
      const FightResult result = player.FightCampaign();
      results.push_back(result.isWon);
      fmt::print("{:3} {:3.0f} min, {}: {} in {:.0f} s, {:.0f} coins\n", results.size(),
                 playTime / MINUTE, level, result.isWon ? "won" : "lost", result.seconds,
                 result.reward);
      player.SpendCoins();
      playTime += Time::RealSinceStartup() - start;
    }
    Restart(MINUTE);
  }
  int longestLossRun = 0;
  for (int lossRun = 0; const bool isWon : results) {
    lossRun = isWon ? 0 : lossRun + 1;
    longestLossRun = std::max(longestLossRun, lossRun);
  }
  ASSERT_GE(results.size(), FIRST_BATTLES);
  const auto firstWins = std::count(results.begin(), results.begin() + FIRST_BATTLES, true);
  fmt::print("won {} of the first {}; at most {} lost in a row\n", firstWins, FIRST_BATTLES,
             longestLossRun);
  EXPECT_GE(firstWins, FEWEST_WINS);
  EXPECT_LE(longestLossRun, MOST_LOSSES_IN_A_ROW);
}

}  // namespace
