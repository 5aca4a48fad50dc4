/*
 * Plays many whole battles to check that the game's prices and strengths stay in balance. Prepare
 * sets the player's progress directly, FightOften repeats a battle and adds up wins and coins, and
 * the tests compare such scores. Where two armies are compared, both have spent the same amount,
 * so the difference shows what the choice is worth.
 */
#include <fmt/format.h>

#include "lobby/navigation/ui_manager.h"
#include "model/ages/timeline_data.h"
#include "model/player/upgrade_config.h"
#include "play/player/simple_player.h"
#include "play/test_knobs.h"
#include "support/game_test.h"

namespace {

struct Army {
  int age = 0;
  int foodLevel = 0;
  /// Beside the melee tier.
  std::vector<TierType> tiers;
};

struct Score {
  int wins = 0;
  double coins = 0;
};

const KRNumber& PriceOf(int age, TierType tier) {
  const GenesisData& data = AllTimelineData::GetInstance().Age(age);
  return data.characters.at(static_cast<int>(tier)).unlockPrice;
}

// Buys levels one by one from the given level while the coins last, and returns the level reached;
// the remainder is lost. If the next three levels cost 10, 20 and 40, then 35 coins buy two.
int FoodLevelAfterSpending(KRNumber coins, int level = 0) {
  for (; coins >= UpgradeConfig::GetCostUpgradeFoodProduction(level); ++level) {
    coins = coins - UpgradeConfig::GetCostUpgradeFoodProduction(level);
  }
  return level;
}

class LongBalanceTest : public GameTest {
 protected:
  // The seed has to be set before a test starts the game.
  LongBalanceTest() { game.options.seed = TestSeed(); }

  void Prepare(const Army& army, int enemyAge, PhaseType phase) {
    PlayerAgeInfo& progress = Progress();
    // The reset comes first, as it would undo the food level and units set below.
    progress.ResetUnitAndUpgrade();
    progress.currentUnlockAge = army.age;
    progress.currentBattleAge = enemyAge;
    progress.currentPhaseType = phase;
    progress.upgradeStats.front().currentLevel = army.foodLevel;
    for (const TierType tier : army.tiers) progress.UnlockUnit(tier);
    OpenTab(UIManager::HOME);
  }

  Score FightOften(const Army& army, int enemyAge, PhaseType phase) {
    constexpr int FIGHTS = 20;
    Score score;
    for (int fight = 0; fight < FIGHTS; ++fight) {
      // Repeated for every fight, because a win moves the progress on to the next phase.
      Prepare(army, enemyAge, phase);
      const FightResult result = player.FightCampaign();
      score.wins += result.isWon;
      score.coins += result.reward;
    }
    return score;
  }

  Score FightOwnAge(const Army& army) { return FightOften(army, army.age, PhaseType::Phase_3); }

  SimplePlayer player{game};
};

TEST_F(LongBalanceTest, DoingNothingLosesEvenTheEasiestBattleOfEachAge) {
  StartAsVeteran();
  for (int age = 0; age <= PlayerAgeInfo::AGE_COUNT; ++age) {
    Prepare({.age = age}, age, PhaseType::Phase_1);
    Tap("GamePlayScreen.battleBtn");
    EXPECT_FALSE(StandBy(player.hands).isWon) << "age " << age;
  }
}

TEST_F(LongBalanceTest, AFirstAgeArmyWithoutUpgradesLosesToTheThirdAge) {
  StartAsVeteran();
  EXPECT_EQ(FightOften({}, 2, PhaseType::Phase_1).wins, 0);
}

TEST_F(LongBalanceTest, EachTierEarnsMoreThanItsPriceSpentOnFood) {
  StartAsVeteran();
  for (int age = 0; age <= PlayerAgeInfo::AGE_COUNT; ++age) {
    for (const TierType tier : {TierType::Ranger, TierType::Rider}) {
      SCOPED_TRACE(fmt::format("age {}, tier {}", age, static_cast<int>(tier)));
      // Both sides spend three times the tier's price. At a price of 100, one army puts 200 into
      // food and 100 into the tier, the other 200 and then 100 more into food.
      const int food = FoodLevelAfterSpending(PriceOf(age, tier) * 2.f);
      const Score with = FightOwnAge({age, food, {tier}});
      const Score without =
          FightOwnAge({age, FoodLevelAfterSpending(PriceOf(age, tier), food), {}});
      EXPECT_GT(with.coins, without.coins);
      EXPECT_GE(with.wins, without.wins);
    }
  }
}

TEST_F(LongBalanceTest, RidersAddToAnArmyThatHasRangers) {
  StartAsVeteran();
  int winsWith = 0;
  int winsWithout = 0;
  for (int age = 0; age <= PlayerAgeInfo::AGE_COUNT; ++age) {
    const KRNumber price = PriceOf(age, TierType::Rider);
    const int food = FoodLevelAfterSpending(price * 2.f);
    // Both armies have rangers, whose price is left out on both sides. Wins are summed over the
    // ages, so riders need not pay off in each one.
    winsWith += FightOwnAge({age, food, {TierType::Ranger, TierType::Rider}}).wins;
    winsWithout += FightOwnAge({age, FoodLevelAfterSpending(price, food), {TierType::Ranger}}).wins;
  }
  EXPECT_GT(winsWith, winsWithout);
}

TEST_F(LongBalanceTest, TheFirstDungeonBossFallsToAPlayerWithoutStonesOrUpgrades) {
  // With even odds, a given boss is missed by all 12 visits in (5/6)^12, or about 11%, of runs.
  constexpr int VISITS = 12;  // the boss is one of six, drawn at random
  StartAsVeteran();
  for (int visit = 0; visit < VISITS; ++visit) {
    // Each visit starts again at the first boss with its keys reset, whatever the one before has
    // changed.
    Progress().currentBossAge = 0;
    PlayerModel::PlayerKeyInfo().Reset();
    EXPECT_TRUE(player.FightDungeon().at(0).isWon);
  }
}

/// The parameter is how many seconds pass between two looks at the card, and also the seed.
class LongTutorialBattleTest : public LongBalanceTest, public testing::WithParamInterface<int> {};

TEST_P(LongTutorialBattleTest, TappingOnlyWhatTheTutorialNamesWinsWithinTwoMinutes) {
  // Replaces the seed set by the base class, so each pause always plays the same battle.
  game.options.seed = GetParam();
  StartAsNewPlayer();
  ASSERT_TRUE(player.hands.FollowHint());
  // At a pause of 7 seconds this looks at the card 18 times, from second 0 to 119. The popup also
  // ends the loop after a defeat, so the win is read from the phase below.
  for (int time = 0; time < 120 && !IsOpen("EndGamePopup"); time += GetParam()) {
    if (game.CanTap("UnitSpawnItemUI.spawnBtn#0")) game.Tap("UnitSpawnItemUI.spawnBtn#0");
    game.Wait(GetParam());
  }
  EXPECT_EQ(Progress().currentPhaseType, PhaseType::Phase_2);
}

// Range leaves out its end, so the pauses run from 1 to 10 seconds.
INSTANTIATE_TEST_SUITE_P(LongPauses, LongTutorialBattleTest, testing::Range(1, 11));

}  // namespace
