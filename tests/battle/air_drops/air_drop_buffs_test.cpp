/*
 * Plays battles to check the air-drop buffs: when crates come, what they offer, how claimed rows
 * change stats, units and income, and when their effects end. The fixture starts a campaign and
 * records crates and ended buffs through two events. Tests append rows of their own with Claim,
 * move time on with game.Wait, and compare the results with values measured before the claims.
 */
#include <set>

#include "battle/air_drops/air_drop_buff_stats_data.h"
#include "model/enum_table.h"
#include "model/player/game_settings_model.h"
#include "support/battle_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AirDropBuffType;
using enum CharacterStatType;

class AirDropBuffsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Both listeners are in place before the campaign starts, so no event of the battle is missed.
    AirDropBuffStatsData::OnStartFlyingAds().AddListener([this](const auto&) { ++crates; });
    AirDropBuffStatsData::OnTimeUpBuff().AddListener(
        [this](const PlayerAirDropBuffInfo& buff) { gone.push_back(buff.buffType); });
    StartCampaign();
    FortifyCrystals();
  }

  static AirDropBuffStatsData& Drops() { return AirDropBuffStatsData::GetInstance(); }

  /// Adds the row to the catalogue and claims it.
  static int Claim(AirDropBuffInfo row) {
    // Taken before the row is appended, so the index equals the row's place in the list.
    row.buffIndex = static_cast<int>(Drops().buffInfos.size());
    Drops().buffInfos.push_back(row);
    Drops().AddBuffs({row.buffIndex});
    return row.buffIndex;
  }

  /// The types among many offers, of the free rows or of the rare one.
  static std::set<AirDropBuffType> OfferedTypes(bool isFree) {
    std::set<AirDropBuffType> types;
    // The offers are random, so many are drawn to make it unlikely that a possible type is missed.
    for (int i = 0; i < 300; ++i) {
      const AirDropBuffs offer = Drops().GetRandomBuffs();
      EXPECT_NE(offer.at(0).buffIndex, offer.at(1).buffIndex);
      EXPECT_EQ(offer.at(1).buffTier, AirDropBuffTier::Tier1);
      EXPECT_NE(offer.at(2).buffTier, AirDropBuffTier::Tier1);
      const AirDropBuffInfo& row = offer.at(isFree ? 0 : 2);
      EXPECT_TRUE(!isFree || Progress().IsUnlocked(row.tierType));
      types.insert(row.buffType);
    }
    return types;
  }

  int crates = 0;
  std::vector<AirDropBuffType> gone;
};

TEST_F(AirDropBuffsTest, CratesFollowTheGameSpeedAndOneThatCannotBeFilledIsSkipped) {
  GameSettingsModel::Instance().gameUnlockSpeedUp.SetValue(2);
  // The first crate falls between 9.5 and 10.5 on the waited clock.
  game.Wait(9.5);
  EXPECT_EQ(crates, 0);
  game.Wait(1);
  EXPECT_EQ(crates, 1);

  // A copy, so that the full catalogue can be put back after the rarer rows are erased.
  const AirDropBuffs all = Drops().buffInfos;
  std::erase_if(Drops().buffInfos,
                [](auto& row) { return row.buffTier != AirDropBuffTier::Tier1; });
  // The third place of an offer needs a row above Tier1. With none left, the crate due in this
  // wait is skipped, and it is not made up later: the count ends at 2, not 3.
  game.Wait(10);
  EXPECT_EQ(crates, 1);
  Drops().buffInfos = all;
  game.Wait(10);
  EXPECT_EQ(crates, 2);
}

TEST_F(AirDropBuffsTest, EveryTypeIsOfferedInTimeButNoFreeGoldInTheDungeon) {
  EXPECT_FALSE(OfferedTypes(true).contains(EarnPercentGold));
  AirDropModel::Current().totalBattleTime = 100;
  std::set<AirDropBuffType> types = OfferedTypes(true);
  // Types already present stay behind in the merge, so the size counts distinct types from both
  // kinds of row.
  types.merge(OfferedTypes(false));
  EXPECT_EQ(types.size(), MembersOf<AirDropBuffType>().size());

  EndBattle();
  StartDungeon();
  // The same battle time as in the campaign, so the missing gold types come from the dungeon and
  // not from an early battle.
  AirDropModel::Current().totalBattleTime = 100;
  EXPECT_FALSE(OfferedTypes(true).contains(EarnPercentGold));
  EXPECT_FALSE(OfferedTypes(true).contains(GoldEarnX2));
}

TEST_F(AirDropBuffsTest, StatBuffsAddUpByTierAndTheNextUnitsGoesToOneUnit) {
  // Spawned before the claims, to show that the buffs also reach units already in the field.
  const BaseCharacter& veteran = SpawnPlayer();
  const float damage = Stat(veteran, Damage);
  const float rangerDamage = Stat(SpawnPlayer(TierType::Ranger), Damage);
  const int melee =
      Claim({.buffType = BuffTier, .buffStatType = Damage, .buffValue = 0.2f, .stackAble = true});
  const int all = Claim({.buffType = BuffAllUnit, .buffStatType = Damage, .buffValue = 0.1f});
  // Claimed a second time: the stacking row now gives 0.4, while the other stays at 0.1. Together
  // they make the factor 1.5.
  Drops().AddBuffs({melee, all});
  Claim({.buffType = NextUnit, .buffStatType = Damage, .buffValue = 3});

  EXPECT_NEAR(Stat(veteran, Damage), 1.5 * damage, 0.01);
  // The NextUnit value of 3 adds 2 to the factor, from 1.5 to 3.5. The ranger spawned next shows
  // that it is used up, and that the tier buff passes rangers by: 1.1 is left.
  EXPECT_NEAR(Stat(SpawnPlayer(), Damage), 3.5 * damage, 0.01);
  EXPECT_NEAR(Stat(SpawnPlayer(TierType::Ranger), Damage), 1.1 * rangerDamage, 0.01);
}

TEST_F(AirDropBuffsTest, FreeUnitsGrowInNumberAndAFreeDoubleCostsNothing) {
  AirDropModel::Current().totalBattleTime = 95;
  Claim({.buffType = GainUnit});
  EXPECT_EQ(Units(TeamId::Player).size(), 4);
  EXPECT_EQ(Drops().buffInfos.back().GetDescription(), "+4 Unit");

  Claim({.buffType = NextFreeUnitCost});
  Claim({.buffType = DoubleNextUnit});
  SpawnPlayer();
  // Four units came from the first claim and two from one doubled spawn, which cost no food. The
  // spawn after it brings a single unit and is paid for, so both buffs served once.
  EXPECT_EQ(Units(TeamId::Player).size(), 6);
  EXPECT_EQ(Food(), 0);
  EXPECT_THAT(gone, ElementsAre(GainUnit, NextFreeUnitCost, DoubleNextUnit));

  SpawnPlayer();
  EXPECT_EQ(Units(TeamId::Player).size(), 7);
  EXPECT_LT(Food(), 0);
}

TEST_F(AirDropBuffsTest, GoldAndFoodBuffsPayUntilTheyRunOut) {
  const int gold = Claim({.buffType = GoldEarnX2, .timeBuff = 5, .buffValue = 2});
  Claim({.buffType = FoodEarnX2, .timeBuff = 5, .buffValue = 2});
  BaseCharacter& enemy = SpawnEnemy();
  const float drop = Stat(enemy, DropCoin);
  Kill(enemy);
  Claim({.buffType = EarnPercentGold, .buffValue = 0.5f});
  // The doubled kill pays 2 drops, and half of that reward adds 1 more.
  EXPECT_EQ(Reward(), 3 * drop);

  game.Wait(3);
  Drops().AddBuffs({gold});  // it does not stack, so its time goes on
  game.Wait(3);
  Kill(SpawnEnemy());
  // The gold buff ended after 5 seconds despite the second claim at 3, so this kill pays a single
  // drop on top of the 3.
  EXPECT_EQ(Reward(), 4 * drop);
  // Progress towards the next piece of food is added to the whole pieces. Five doubled seconds and
  // one plain second at 0.18 give 1.98.
  const float produced = Food() + Battle().CurrentMode().CurrentMeatStatus()->progress;
  EXPECT_NEAR(produced, 0.18 * (2 * 5 + 1), 0.02);
  EXPECT_THAT(gone, ElementsAre(FoodEarnX2, GoldEarnX2));
}

TEST_F(AirDropBuffsTest, FightingBuffsEndWithTheirBattleAndALateClaimBringsNothing) {
  BaseCharacter& soldier = SpawnPlayer();
  const float health = Stat(soldier, Health);
  const float attackSpeed = soldier.GetAttackSpeed();
  const auto& rows = Drops().buffInfos;
  // Copied, because Claim appends to the same list later and could move its rows.
  const AirDropBuffInfo shield = *std::ranges::find(rows, ReduceDamage, &AirDropBuffInfo::buffType);
  Drops().AddBuffs({shield.buffIndex, shield.buffIndex});
  Claim({.buffType = AttackSpeedBuff, .buffValue = 1.5f});
  soldier.TakenDamage(KRNumber(4));
  // The shield was claimed twice but its factor applies once: with a value of 0.5, a hit of 4
  // would take 2.
  EXPECT_FLOAT_EQ(Stat(soldier, Health), health - 4 * shield.buffValue);
  EXPECT_FLOAT_EQ(soldier.GetAttackSpeed(), 1.5f * attackSpeed);

  EndBattle();
  Claim({.buffType = GainUnit});
  EXPECT_THAT(BattleController::Characters(), IsEmpty());
  StartCampaign();
  // A unit of the new battle has the speed measured before the buff, so nothing was carried over.
  EXPECT_FLOAT_EQ(SpawnPlayer().GetAttackSpeed(), attackSpeed);
  EXPECT_THAT(Drops().PlayerBuffInfos(), IsEmpty());
}

}  // namespace
