/*
 * Covers what a campaign battle earns and spends: food over time, coins from kills and crystal
 * hits, skills with their prices and cool-downs, and the game speed that scales production and
 * cool-downs. Most tests raise a signal or call a skill directly, let game time pass and compare
 * totals worked out by hand. Food comes in whole units with the unfinished part kept as progress,
 * so exact production is the sum of the two. Upgrades, base speed and blessings are player state,
 * set up before the battle unless a test is about changing them during it.
 */
#include "battle/crystals/crystal.h"
#include "battle/modes/dropped_coin.h"
#include "battle/skills/skill_data.h"
#include "battle/speed/time_controller.h"
#include "battle/states/base_character_state_machine.h"
#include "engine/core/time.h"
#include "framework/overlays/destination_point.h"
#include "model/boosters/buff_form_booster.h"
#include "model/model_links.h"
#include "model/player/game_settings_model.h"
#include "support/battle_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void BuyBaseSpeed(float speed) { GameSettingsModel::Instance().gameUnlockSpeedUp.SetValue(speed); }

using FoodTest = BattleTest;

TEST_F(FoodTest, GrowsWithTheUpgradeAndTheGameSpeed) {
  Progress().UpgradeStat(UpgradeStatType::FoodProduction);  // one in five seconds
  // At 0.2 a second, 11 seconds yield 2.2, 3.3 and 4.4 food at the three speeds. The whole part is
  // what Food() returns, and the rest, 0.2 times the speed, is the progress.
  for (const auto& [speed, food] : {std::pair{1.f, 2}, {1.5f, 3}, {2.f, 4}}) {
    BuyBaseSpeed(speed);
    StartCampaign();
    FortifyCrystals();
    game.Wait(11);
    EXPECT_EQ(Food(), food) << speed;
    EXPECT_NEAR(Battle().CurrentMode().CurrentMeatStatus()->progress, 0.2 * speed, 0.01);
    EndBattle();
  }
}

TEST_F(FoodTest, ComesFromAdsAndChestsAndPaysForUnits) {
  Progress().currentUnlockAge = 1;
  const GenesisData& age = BaseGameMode::PlayerGenesisData();
  StartCampaign();
  GameSignal::Battle().OnRewardFoodByAds.Dispatch(20);
  // The ad signal carries an amount of food, whereas this one carries a number of melee units
  // whose price is paid out.
  GameSignal::Battle().OnUpdateMeatByKillProgress.Dispatch(2);
  SpawnPlayer(TierType::Rider);
  EXPECT_EQ(Food(), age.foodStart + 20 + 2 * age.Unit(TierType::Melee).meatCost -
                        age.Unit(TierType::Rider).meatCost);
}

TEST_F(FoodTest, ABlessingUsedInBattleSpeedsItUpAtOnceAndOnlyOnce) {
  StartCampaign();
  game.Wait(2);
  auto& blessings = BuffFormBooster::Instance().BoosterData().boosterItems;
  BlessingItem& blessing = blessings.at(static_cast<int>(BoosterType::Food));
  blessing.Use();
  GameSignal::Battle().OnMeatProductionFormBooster.Dispatch();
  // The repeated signal must change nothing: a bonus added twice would give 20 times the buff over
  // these ten seconds instead of 10.
  GameSignal::Battle().OnMeatProductionFormBooster.Dispatch();
  game.Wait(10);
  const float produced = Food() + Battle().CurrentMode().CurrentMeatStatus()->progress;
  // The base rate of 0.18 runs for all 12 seconds, the blessing for the last 10 only.
  EXPECT_NEAR(produced, 12 * 0.18 + 10 * blessing.GetBuff(), 0.01);
}

TEST_F(FoodTest, ABlessingThatRunsOutInBattleTakesItsBonusWithIt) {
  auto& blessings = BuffFormBooster::Instance().BoosterData().boosterItems;
  BlessingItem& blessing = blessings.at(static_cast<int>(BoosterType::Food));
  blessing.UnlockUseBlessing();
  // Two seconds of effect are left, so the blessing runs out within the three-second wait below,
  // in the middle of the battle.
  blessing.PlayerBoosterItemInfo().UpdateDurationEffect(2);
  StartCampaign();
  FortifyCrystals();
  const auto produced = [] {
    return Food() + Battle().CurrentMode().CurrentMeatStatus()->progress;
  };
  game.Wait(3);
  ASSERT_FALSE(blessing.IsUsing());
  const float before = produced();
  game.Wait(10);
  // Compares the food really made after the expiry with the rate the mode reports, so a bonus left
  // in production alone would show.
  EXPECT_NEAR(produced() - before, 10 * Battle().CurrentMode().GetFoodProductionSpeed(), 0.01);
}

class CoinTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Records the worth each coin reports when it arrives, which is a different moment from the
    // one at which Reward() counts it.
    GameSignal::Battle().OnCollectCoinFromUnit.AddListener(
        [this](KRNumber worth) { arrived.push_back(worth.ToFloat()); });
  }

  std::vector<float> arrived;
};

TEST_F(CoinTest, AKillCountsAtOnceWithTheBestMultiplierAndItsCoinFliesToTheCounter) {
  Root().AddChild("Counter", {0, 5}).Add<DestinationPoint>(DestinationType::BattleCoinPoint);
  // The larger multiplier counts, not the product: 2 and 1.5 give 2 * drop, where multiplying them
  // would give 3 * drop.
  PlayerModel::PlayerGoldMul().multiply = 2;
  PlayerModel::PlayerGoldMul().unlockForeverMultiply = 1.5f;
  StartCampaign();
  BaseCharacter& enemy = SpawnEnemy();
  const float drop = Stat(enemy, CharacterStatType::DropCoin);
  Kill(enemy);
  // The player's own loss must add nothing to the reward.
  Kill(SpawnPlayer());
  EXPECT_EQ(Reward(), 2 * drop);

  // The node is kept by reference because the coin is switched off when it lands, and its final
  // position is read after that.
  const Node& coin = Root().GetInChildren<DroppedCoin>()->GetNode();
  game.Wait(2.4);
  EXPECT_THAT(arrived, IsEmpty());
  game.Wait(0.7);
  // The signal carries the plain drop; the multiplier is only in Reward().
  EXPECT_THAT(arrived, ElementsAre(drop));
  EXPECT_NEAR(coin.Position().y, 5, 0.01);
  EXPECT_FALSE(coin.IsActive());
}

TEST_F(CoinTest, ACrystalHitPaysByAgeAndWithoutACounterItsCoinNeedsNoFlight) {
  StartCampaign(3);
  Battle().EnemyCrystal()->TakenDamage(KRNumber(16));
  EXPECT_EQ(Reward(), 9 * 12);
  // With no DestinationPoint in the scene the worth is reported at once and no coin is created.
  EXPECT_THAT(arrived, ElementsAre(9 * 12));
  EXPECT_FALSE(Root().GetInChildren<DroppedCoin>());
}

class SkillTest : public BattleTest {
 protected:
  static SkillCfgInfo& Skill(SkillType type) { return SkillData::GetInstance().Skill(type); }
  static void Use(SkillType type) { SkillData::GetInstance().UseSkill(type); }
};

TEST_F(SkillTest, TheFirstUseIsFreeAndEachLaterOneCostsMoreUntilTheNextBattle) {
  // Sets the base price to 40, as 40/3 times 3 food. Each paid use then adds a fifth of that: 40,
  // 48, 56.
  Skill(SkillType::Slow).costMultiplier = 40.f / 3;  // of a clubman's 3 food
  StartCampaign();
  std::vector<float> prices;
  for (int use = 0; use < 4; ++use) {
    const float before = Food();
    // UseSkill is called without any wait between uses, so it does not hold back for the cool-down
    // as the skill buttons do.
    Use(SkillType::Slow);
    prices.push_back(before - Food());
  }
  EXPECT_THAT(prices, ElementsAre(0, 40, 48, 56));

  EndBattle();
  StartCampaign();
  EXPECT_EQ(Skill(SkillType::Slow).Cost(), 0);
}

TEST_F(SkillTest, CoolDownsRunAtTheGameSpeedWhileTheFightDoes) {
  BuyBaseSpeed(2);
  StartCampaign();
  const SkillCfgInfo& stun = Skill(SkillType::Stun);
  // At speed 2 the starting cool-down ends between 4.9 and 5.1 seconds, so these two waits bracket
  // it.
  game.Wait(4.9);
  EXPECT_FALSE(stun.IsCanUse());
  game.Wait(0.2);
  EXPECT_TRUE(stun.IsCanUse());

  Use(SkillType::Stun);
  game.Wait(1);
  Battle().Leave();
  game.Wait(1);
  // The second before leaving took 2 off the counter at speed 2; the second after it must take
  // nothing.
  EXPECT_NEAR(stun.timeCooldownCounter, stun.coolDown - 2, 0.05);
}

TEST_F(SkillTest, SlowAndStunHoldOnlyTheEnemy) {
  StartCampaign();
  BaseCharacter& enemy = SpawnEnemy();
  BaseCharacter& soldier = SpawnPlayer();
  const float speed = soldier.GetMovementSpeed();
  Use(SkillType::Slow);
  EXPECT_FLOAT_EQ(enemy.GetMovementSpeed(), speed / 2);
  EXPECT_FLOAT_EQ(soldier.GetMovementSpeed(), speed);

  Use(SkillType::Stun);
  game.Wait(1.1);
  EXPECT_EQ(enemy.Fsm().CurrentState(), enemy.Fsm().GetState(StateID::Stun));
  EXPECT_NEAR(enemy.Stats().TimeStun(), 9, 0.1);
  EXPECT_EQ(soldier.Stats().TimeStun(), 0);
}

TEST_F(SkillTest, TheGolemJoinsTheArmyOnceItHasRisen) {
  StartCampaign();
  Use(SkillType::SpawnGolem);
  // The unit is not listed at the moment of use, hence the wait before it can be looked up.
  EXPECT_THAT(Units(TeamId::Player), IsEmpty());
  ASSERT_TRUE(game.WaitUntil([] { return !Units(TeamId::Player).empty(); }));
  const BaseCharacter& golem = *Units(TeamId::Player).at(0);
  EXPECT_NEAR(golem.GetNode().Position().x, Battle().GetSpawnPoint(TeamId::Player).x + 1, 0.05);
  EXPECT_EQ(Stat(golem, CharacterStatType::Health),
            5 * Stat(SpawnPlayer(), CharacterStatType::Health));
}

TEST_F(SkillTest, IsUnlockedByItsAgeOrByALaterTimeline) {
  SkillCfgInfo& skill = Skill(SkillType::Slow);
  // Puts the threshold at 2, so an unlock age of 1 is just below it and 2 just meets it.
  skill.levelUnlock = 2;
  Progress().currentUnlockAge = 1;
  EXPECT_FALSE(skill.IsUnlocked());
  EXPECT_EQ(skill.ShowUnlockCondition(), "Evolve your warriors to Bronze Age");
  Progress().currentUnlockAge = 2;
  EXPECT_TRUE(skill.IsUnlocked());
  Progress().UnlockTimeline();
  EXPECT_TRUE(skill.IsUnlocked());
}

class GameSpeedTest : public BattleTest {
 protected:
  static float TimeLeft() { return TimeController::Instance().TimeSpeedUpCounter(); }
};

TEST_F(GameSpeedTest, ASpeedUpRunsDownInRealSecondsOfBattleAndOutlastsTheApp) {
  StartCampaign();
  TimeController::GameSpeedUp();
  EXPECT_TRUE(ModelLinks::Current().isBattle());
  EXPECT_EQ(ModelLinks::Current().gameSpeed(), 1.5);
  // With the time scale at 0, only a counter that runs on real seconds can go down here.
  Time::SetScale(0);
  // From 1200 seconds, 15 whole ones are gone, which leaves 1185. The extra half second keeps the
  // check clear of a tick's edge.
  game.Wait(15.5);
  Time::SetScale(1);
  EndBattle();
  game.Wait(5);
  EXPECT_FALSE(ModelLinks::Current().isBattle());
  EXPECT_EQ(ParseJson(Stored("TimeSpeedUp")), Json({{"timeCounter", 1185}, {"isX2Speed", false}}));

  Restart();
  // These five seconds pass outside a battle and must not count; the 5.5 in battle below take 1185
  // to 1180.
  game.Wait(5);
  EXPECT_EQ(TimeController::GameSpeed(), 1.5);
  StartCampaign();
  game.Wait(5.5);
  EXPECT_EQ(TimeLeft(), 1180);
}

TEST_F(GameSpeedTest, ASpeedPackRaisesARunningSpeedUpAndStaysWhenItEnds) {
  TimeController::Instance().timeSpeedUp = 3;
  StartCampaign();
  TimeController::GameSpeedUp();
  // The pack lifts the base from 1 to 1.5, and the running speed-up rises with it to 2. When its
  // three seconds are over, the base of 1.5 remains.
  BuyBaseSpeed(1.5f);
  EXPECT_EQ(TimeController::GameSpeed(), 2);
  game.Wait(3.1);
  EXPECT_EQ(TimeController::GameSpeed(), 1.5);
}

TEST_F(GameSpeedTest, DoublingStartsTheTimeAnewAndALateRewardWaitsForTheNextBattle) {
  StartCampaign();
  TimeController::GameSpeedUp();
  game.Wait(3.5);
  // Starts again from 1200, so one second later 1199 are left; without the new start it would be
  // about 1195.
  TimeController::IncreaseX2GameSpeed();
  game.Wait(1);
  EXPECT_EQ(TimeController::GameSpeed(), 2);
  EXPECT_EQ(TimeLeft(), 1199);

  EndBattle();
  // Granted after the battle, so neither the three seconds nor the restart may use up any of it.
  TimeController::GameSpeedUp();
  game.Wait(3);
  Restart();
  EXPECT_EQ(TimeLeft(), 1200);
}

}  // namespace
