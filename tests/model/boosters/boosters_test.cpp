/*
 * Follows the two kinds of booster, timed blessings and the VIP level raised by rewarded ads, up
 * to the attack and health multipliers they feed. A blessing is started with Use, but its time
 * runs down only in battle, which most tests stand in for by calling StartUseBlessing and
 * StopUseBlessing around a wait. Restarts in between show what is kept in the saved record.
 */
#include "framework/signals/game_signal.h"
#include "model/boosters/buff_form_booster.h"
#include "support/model_test.h"

namespace {

class BoostersTest : public ModelTest {
 protected:
  /// Figures of its own, so that tuning the catalogue leaves these tests alone.
  void SetUpRun(Runtime& run) override {
    // The base setup has to come first, since the lines below overwrite entries of the catalogue
    // it leaves in place.
    ModelTest::SetUpRun(run);
    for (BlessingItem& blessing : BoosterData::GetInstance().boosterItems) {
      blessing.listExpNeedUpgrade.assign(30, 4);
      blessing.baseBlessing = 0.1f;
      blessing.multiplier = 0.05f;
      blessing.durationEffectUse = 60;
    }
    Vip().listExpNeedUpgrade = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
    // Index 2 is the VIP level that the ads test reaches.
    Vip().dmgs[2] = 0.3f;
    Vip().hps[2] = 0.4f;
  }

  static BuffFormBooster& Boosters() { return BuffFormBooster::Instance(); }
  static BoosterItemVip& Vip() { return BoosterData::GetInstance().boosterItemVip; }
  static BlessingItem& Might() { return BoosterData::GetInstance().Blessing(BoosterType::Attack); }
  static float TimeLeft() { return Might().PlayerBoosterItemInfo().durationBlessing; }
  static float Attack() {
    return PlayerModel::Instance().GetBuffWithStat(StoneBuffType::UnitAttack);
  }

  void Fight(double seconds) {
    Boosters().StartUseBlessing();
    game.Wait(seconds);
    Boosters().StopUseBlessing();
  }
};

TEST_F(BoostersTest, FirstUseIsFreeAndEachUseAddsACard) {
  const PlayerInfoBoosterItem& record = Might().PlayerBoosterItemInfo();
  EXPECT_TRUE(record.IsHasFreeBooster());
  for (int use = 0; use < 5; ++use) {
    Might().Use();
    // The second use falls while the blessing is running and must add no card. Five cards give one
    // level of 4 and 1 left over; ten would give two levels.
    Might().Use();
    EXPECT_FALSE(record.IsHasFreeBooster());
    // One second longer than the blessing, so the next round starts a new one.
    Fight(61);
  }
  EXPECT_EQ(record.currentLevel, 2);
  EXPECT_EQ(record.currentAmount, 1);
  EXPECT_EQ(Might().GetBuffString(), "15%");
  EXPECT_EQ(BoosterData::GetInstance().Blessing(BoosterType::Food).GetBuffString(), "+0.1");

  Might().Add(200);
  EXPECT_EQ(record.currentLevel, 30);
  // One card was held and 200 are added. Going from level 2 to 30 takes 28 levels of 4 cards, and
  // the remaining 89 are kept.
  EXPECT_EQ(record.currentAmount, 201 - 28 * 4);
  EXPECT_EQ(record.NextExp(), -1);
}

TEST_F(BoostersTest, BlessingSpendsBattleTimeOnlyAndEndsItselfAfterARestart) {
  Might().Use();
  game.Wait(5);
  EXPECT_EQ(TimeLeft(), 60);
  EXPECT_FLOAT_EQ(Attack(), 1.1f);
  EXPECT_EQ(Boosters().HpBoosterValue(), 0);

  Fight(10);
  game.Wait(5);
  Boosters().StartUseBlessing();
  game.Wait(10);
  // The game quits in mid-battle, without a stop. 20 seconds of battle are spent, and the time
  // away costs nothing.
  game.Restart(600);
  EXPECT_NEAR(TimeLeft(), 40, 0.5);

  int endings = 0;
  GameSignal::UI().OnBlessingVip.AddListener([&] { ++endings; });
  Fight(39);
  EXPECT_FLOAT_EQ(Attack(), 1.1f);
  // About one second was left, so this fight crosses the end, which must be announced once.
  Fight(2);
  EXPECT_EQ(endings, 1);
  EXPECT_EQ(Attack(), 1);

  Might().Use();
  Fight(50);
  EXPECT_NEAR(TimeLeft(), 10, 0.5);
}

TEST_F(BoostersTest, UseInABattleRunsAtOnceAndTellsItsWatchers) {
  float shown = 0;
  bool wasIdleAtTheEnd = false;
  Might().AddActonTimer([&] { wasIdleAtTheEnd = !Might().IsUsing(); },
                        [&](float seconds) { shown = seconds; });
  PretendBattle(true);
  Might().Use();
  game.Wait(30);
  // The blessing already runs since Use. A second start must not add a second countdown, which
  // would leave 10 instead of 20.
  Boosters().StartUseBlessing();
  game.Wait(10);
  EXPECT_NEAR(shown, 20, 0.5);

  game.Wait(21);
  EXPECT_EQ(shown, 0);
  // The end callback must find the blessing already switched off.
  EXPECT_TRUE(wasIdleAtTheEnd);
}

TEST_F(BoostersTest, RewardedAdsRaiseTheVipLevelInAnyScene) {
  int rises = 0;
  BuffFormBooster::OnUpdateBooster().AddListener([&] { ++rises; });
  Scenes::LoadAsync("TestScene");
  game.Frames(3);
  // Level 1 takes 5 ads and level 2 takes 10 more, so 16 ads give two rises and leave 1.
  for (int ad = 0; ad < 16; ++ad) GameSignal::Ads().OnWatchRewardAdsComplete.Dispatch();
  EXPECT_EQ(rises, 2);

  game.Restart();
  EXPECT_EQ(Vip().PlayerBoosterItemInfoVip().currentAmount, 1);
  EXPECT_FLOAT_EQ(Attack(), 1.3f);
  EXPECT_FLOAT_EQ(PlayerModel::Instance().GetBuffWithStat(StoneBuffType::UnitHealth), 1.4f);
  EXPECT_EQ(Vip().GetBuffStringDmg(), "ATK <color=#5CD73A>+30%</color>");
}

TEST_F(BoostersTest, RecordThatWouldIndexPastItsTablesIsSetAside) {
  // Level 9 has no entry in a list of two, so the player gets a fresh record and the old text is
  // kept under the .damaged key.
  RestartWith("booster_item_key_Attack", R"({"currentLevel":9,"listExpNeedUpgrades":[1,2]})");
  EXPECT_TRUE(Might().PlayerBoosterItemInfo().IsHasFreeBooster());
  EXPECT_NE(Stored("booster_item_key_Attack.damaged"), "");

  // The VIP table has ten steps, so level 11 lies past its end.
  RestartWith("booster_vip_item_key_Attack", R"({"currentLevel":11,"isUsing":true})");
  EXPECT_EQ(Attack(), 1);
  EXPECT_TRUE(Boosters().IsXFormBoosterVip());
}

}  // namespace
