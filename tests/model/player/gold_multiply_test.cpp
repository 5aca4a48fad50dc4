/*
 * Covers bought coin multipliers: how packs combine, when their time runs and what a restart
 * keeps. Buy passes a pack straight to Unlock, and PretendBattle lets the clock run without a real
 * battle.
 */
#include "support/model_test.h"

namespace {

constexpr int FOREVER = -1;

class GoldMultiplyTest : public ModelTest {
 protected:
  static PlayerGoldMultiply& Gold() { return PlayerModel::PlayerGoldMul(); }
  static void Buy(float multiplier, int seconds) {
    ShopPackRewardInfo pack;
    pack.goldMultiplyValue = multiplier;
    pack.goldMultiplyTime = seconds;
    Gold().Unlock(pack);
  }
};

TEST_F(GoldMultiplyTest, EqualPackAddsTimeHigherReplacesAndLowerGivesNothing) {
  EXPECT_EQ(Gold().GetCurrentMulti(), "<color=yellow>x1</color> coins");
  Buy(2, 100);
  Buy(2, 25);
  // 100 and 25 seconds add up to 02:05, and the lower pack adds nothing. The higher one below
  // drops that time and starts its own 30 seconds.
  Buy(1.5f, 600);
  EXPECT_EQ(Gold().GetCurrentMulti(), "<color=yellow>x2</color> in 02:05");
  Buy(2.5f, 30);
  game.Restart();
  EXPECT_EQ(Gold().GetCurrentMulti(), "<color=yellow>x2.5</color> in 00:30");
}

TEST_F(GoldMultiplyTest, TimeRunsOnlyInBattleAtItsSpeedAndGoesOnAfterARestart) {
  Buy(2, 10);
  game.Wait(5.5);
  EXPECT_EQ(Gold().timeUnlockLeft, 10);
  PretendBattle(true, 2);
  // At double speed 3 seconds use up 6 of the 10.
  game.Wait(3);
  game.Restart();
  EXPECT_EQ(Gold().timeUnlockLeft, 4);

  float announced = 0;
  PlayerGoldMultiply::OnUpdateGoldMultiply().AddListener(
      [&] { announced = Gold().CurrentGoldMultiply(); });
  PretendBattle(true);
  // 4 seconds are left, so the two waits end at 3.5 and 4.5, on either side of the end.
  game.Wait(3.5);
  EXPECT_EQ(announced, 2);
  game.Wait(1);
  EXPECT_EQ(announced, 1);
  game.Restart();
  EXPECT_EQ(Gold().CurrentGoldMultiply(), 1);
}

TEST_F(GoldMultiplyTest, PermanentPackBoughtBeneathATimedOneIsKept) {
  Buy(3, 2);
  Buy(2, FOREVER);
  // A lower permanent pack must not replace the 2 that waits beneath the timed 3.
  Buy(1.5f, FOREVER);
  game.Restart();
  EXPECT_EQ(Gold().CurrentGoldMultiply(), 3);

  PretendBattle(true);
  game.Wait(2.5);
  EXPECT_EQ(Gold().GetCurrentMulti(), "<color=yellow>x2</color> coins");
}

}  // namespace
