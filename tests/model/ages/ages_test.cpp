/*
 * Checks the arithmetic behind ages and units: prices per timeline, stats under buffs and scales,
 * and the generators that fill in later ages. Some tests build small objects of their own, others
 * take the shared catalogue and change it in place. In a stat, initValue is the full amount and
 * currentValue what is left of it.
 */
#include "model/stones/stone_data.h"
#include "support/model_test.h"

namespace {

using enum CharacterStatType;
using AgesTest = ModelTest;

float Max(const CharacterStatInfo& info, CharacterStatType type) {
  return info.Get(type).initValue.ToFloat();
}

TEST_F(AgesTest, LaterTimelinesStartTheListOverWithHigherPricesAndTougherEnemies) {
  AllTimelineData history;
  history.timelineDataLst.resize(3);
  history.baseEachHpEnemy = 0.5f;
  GenesisData age;
  age.evolveCost = KRNumber(1000);
  age.bossUnit.unlockPrice = KRNumber(100);

  // The base cost of 1000 is multiplied by 1, 1.02, 1.22 and 1.32. The boss price starts at a
  // tenth of that and must grow by the same factors, for example 100 to 122 on timeline 3.
  for (const auto& [timeline, price] : {std::pair{0, 1000}, {1, 1020}, {3, 1220}, {4, 1320}}) {
    Progress().currentTimeline = timeline;
    EXPECT_NEAR(age.EvolveCost().ToFloat(), price, 0.01);
    EXPECT_NEAR(age.bossUnit.UnlockPrice().ToFloat(), price / 10., 0.01);
  }
  // The loop leaves the player on timeline 4 with three in the list, so the index wraps: 4 % 3 =
  // 1.
  EXPECT_EQ(&history.GetCurrentTimeline(), &history.timelineDataLst[1]);
  // Toughness does not wrap with the list: 1 + 4 * 0.5 = 3.
  EXPECT_EQ(history.GetCurrentHpConfigEnemy(), 3);
}

TEST_F(AgesTest, ChangingABuffKeepsTheDamageTaken) {
  BaseStat health{Health, KRNumber(100), KRNumber(30)};
  // The arguments are the old and the new factor. 70 of 100 are already lost, so a maximum of 120
  // leaves 50, and going back to 100 leaves 30.
  health.UpdateByBuff(1, 1.2f);
  EXPECT_NEAR(health.initValue.ToFloat(), 120, 0.001);
  EXPECT_NEAR(health.currentValue.ToFloat(), 50, 0.001);
  health.UpdateByBuff(1.2f, 1);
  EXPECT_NEAR(health.currentValue.ToFloat(), 30, 0.001);
  // The maximum falls to 50, less than the 70 lost, so the rest is held at 0 instead of becoming
  // -20.
  health.UpdateByBuff(1, 0.5f);
  EXPECT_EQ(health.currentValue.ToFloat(), 0);
}

TEST_F(AgesTest, StonesAndScalesRaisePowerButNeverSpeedOrReach) {
  StoneItem& stone = StoneData::GetInstance().stoneItems[0];
  stone.buffInfos = {{StoneBuffType::UnitHealth, KRNumber(50)},
                     {StoneBuffType::UnitAttack, KRNumber(100)},
                     {StoneBuffType::CoinGain, KRNumber(200)}};
  stone.AddItem(1);

  const GenesisUnit& unit = AllTimelineData::GetInstance().PlayerAge().Unit(TierType::Melee);
  CharacterStatInfo buffed = unit.GetStatInfo();
  for (BaseStat& stat : buffed.stats) stat.InitWithBuff();
  // The scale multiplies on top of the stone: health 1.5 * 2 = 3, damage 2 * 2 = 4, coins 3 * 2 =
  // 6.
  buffed.UpdateWithScale(2);

  for (const auto& [type, factor] : {std::pair{Health, 3.f},
                                     {Damage, 4},
                                     {DropCoin, 6},
                                     {MoveSpeed, 1},
                                     {AttackSpeed, 1},
                                     {AttackRange, 1}}) {
    EXPECT_FLOAT_EQ(Max(buffed, type), Max(unit.statInfo, type) * factor);
    EXPECT_FLOAT_EQ(buffed.Get(type).currentValue.ToFloat(), Max(buffed, type));
  }
}

TEST_F(AgesTest, GeneratorsGrowEachAgeFromTheOneBefore) {
  AllTimelineData& history = AllTimelineData::GetInstance();
  history.timelineDataLst[0].SetHealth();
  history.GenerateBossData();

  // The third age lies two growth steps from the first, so the fixed numbers below change with any
  // growth factor on the way.
  const GenesisData& third = history.Age(2);
  const GenesisUnit& rider = third.Unit(TierType::Rider);
  EXPECT_EQ(history.Age(0).evolveCost.ToFloat(), 0);
  EXPECT_FLOAT_EQ(third.evolveCost.ToFloat(), 16000);
  EXPECT_FLOAT_EQ(third.enemyCrystalBaseHealth.ToFloat(), 4500);
  EXPECT_EQ(rider.meatCost, 17);
  EXPECT_FLOAT_EQ(rider.unlockPrice.ToFloat(), 25600);
  EXPECT_FLOAT_EQ(Max(rider.statInfo, Health), 405);
  EXPECT_FLOAT_EQ(Max(rider.statInfo, DropCoin), 1280);
  EXPECT_FLOAT_EQ(Max(rider.statInfo, AttackSpeed), 1.2f);
  EXPECT_FLOAT_EQ(Max(third.bossUnit.statInfo, DropCoin), 5220);
}

}  // namespace
