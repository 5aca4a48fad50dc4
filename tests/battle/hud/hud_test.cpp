/*
 * Plays the battle's interface by taps and compares what it shows with the state of the game: unit
 * cards, coin counter, ad buttons, skill buttons and the kill bar with its chests. Controls are
 * addressed as "Class.field#index", and a text that is not on show reads as nullopt. Much of the
 * state lives in shared models such as PlayerModel and TimeController, which tests set before
 * Fight() where the screen must start from it. Kills and buffs are often fed in directly, past the
 * steps a player would take.
 */
#include "battle/kill_progress/level_progress.h"
#include "battle/screen/battle_screen_test.h"
#include "battle/skills/skill_data.h"
#include "battle/speed/time_controller.h"
#include "engine/ui/image.h"
#include "model/player/game_settings_model.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HudTest : public BattleScreenTest {
 protected:
  // Adds the buff by its catalogue index, without a crate or a popup.
  static void Claim(AirDropBuffType type) {
    AirDropBuffStatsData::GetInstance().AddBuffs({Buff(type).buffIndex});
  }
  std::optional<std::string> Price() const { return game.TextOf("UnitSpawnItemUI.meatPriceTxt#0"); }
};

TEST_F(HudTest, ACardSpawnsOnlyWhileItsUnitIsUnlockedAndAffordable) {
  Fight();
  EXPECT_FALSE(game.CanTap("UnitSpawnItemUI.spawnBtn#1"));
  GiveFood(2);
  game.Tap("UnitSpawnItemUI.spawnBtn#0");
  EXPECT_THAT(Units(TeamId::Player), IsEmpty());

  GiveFood(1);
  EXPECT_EQ(game.TextOf("MeatProdutionUI.currentMeatTxt"), "3");
  // Three food pays for one unit at a price of 3, so the second tap finds 0 and must add nothing.
  game.Tap("UnitSpawnItemUI.spawnBtn#0");
  game.Tap("UnitSpawnItemUI.spawnBtn#0");
  EXPECT_EQ(Units(TeamId::Player).size(), 1u);
  EXPECT_EQ(game.TextOf("MeatProdutionUI.currentMeatTxt"), "0");
}

TEST_F(HudTest, ACardShowsAFreeAndADoubledUnitUntilItIsSpawned) {
  Fight();
  Claim(AirDropBuffType::NextFreeUnitCost);
  Claim(AirDropBuffType::DoubleNextUnit);
  game.Wait(POPUP_TIME);
  EXPECT_EQ(Price(), "0");
  EXPECT_EQ(game.TextOf("UnitSpawnItemUI.x2Txt#0"), "x2");

  // One tap uses up both buffs: two units come for nothing, and the price goes back to 3.
  game.Tap("UnitSpawnItemUI.spawnBtn#0");
  EXPECT_EQ(Units(TeamId::Player).size(), 2u);
  EXPECT_EQ(Price(), "3");
  EXPECT_EQ(game.TextOf("UnitSpawnItemUI.x2Txt#0"), std::nullopt);
}

TEST_F(HudTest, TheCoinCounterShowsItsBadgeWhileTheBuffLastsAndStartsEachBattleAtZero) {
  Fight();
  // The battle must last through the long waits below, and an undefended crystal could fall in
  // that time.
  FortifyCrystals();
  Claim(AirDropBuffType::GoldEarnX2);
  // Two doublings multiply to x4 in a single badge, so a second badge must not appear.
  Claim(AirDropBuffType::GoldEarnX2);
  Kill(SpawnEnemy());
  // Leaves time for the coin to land, since the counter follows coins that arrive while Reward()
  // counts at the kill.
  game.Wait(4);
  EXPECT_EQ(game.TextOf("DoubleBuffView.doubleValueTxt#0"), "x4");
  EXPECT_EQ(game.TextOf("DoubleBuffView.doubleValueTxt#1"), std::nullopt);
  EXPECT_EQ(game.TextOf("BattleCoinCollectUI.coinCollectTxt"), KRNumber(Reward()).ToString());

  game.Wait(Buff(AirDropBuffType::GoldEarnX2).timeBuff);
  EXPECT_EQ(game.TextOf("DoubleBuffView.doubleValueTxt#0"), std::nullopt);
  EndBattle();
  Fight();
  EXPECT_EQ(game.TextOf("BattleCoinCollectUI.coinCollectTxt"), "0");
}

TEST_F(HudTest, TheFoodAdPaysHalfAMinuteOfProductionAndComesBackInRealTime) {
  for (int level = 0; level < 3; ++level) Progress().UpgradeStat(UpgradeStatType::FoodProduction);
  Fight();
  game.Tap("MeatAdsButton.meatBtn");
  WatchAd();
  EXPECT_EQ(Food(), 7);
  EXPECT_THAT(Ads(), ElementsAre("rew_add_meat"));

  TapAndWait("GamePlayScreen.exitBattle");
  // The exit popup holds the time scale at 0 during these waits, so an offer that is gone after 17
  // seconds and back after 20 must be counting real time.
  game.Wait(17);
  EXPECT_EQ(game.TextOf("MeatAdsButton.meatRewardTxt"), std::nullopt);
  game.Wait(3);
  EXPECT_EQ(game.TextOf("MeatAdsButton.meatRewardTxt"), "7");
}

TEST_F(HudTest, TheSpeedOfferAndTheSpeedTextFollowThePlayersProgress) {
  // One row of player progress with the two texts it should give: the offer on the ad button and
  // the text for the base speed. An empty optional means that the text is not shown.
  struct Case {
    int battles;
    float baseSpeed;
    int age;
    std::optional<std::string> offer;
    std::optional<std::string> speed;
  };
  // The offer needs a second battle and is one step above the base speed: x1.5 over 1, x2 over
  // 1.5, none over 2. The speed text is absent at base 1; at 1.5 it shows at age 0 but not at age
  // 1, while at 2 it shows at age 1 too.
  const std::vector<Case> cases{{1, 1, 0, {}, {}},
                                {2, 1, 0, "x1.5", {}},
                                {2, 1.5f, 0, "x2", "x1.5 Speed"},
                                {2, 1.5f, 1, "x2", {}},
                                {2, 2, 1, {}, "x2 Speed"}};
  for (const Case& one : cases) {
    PlayerModel::PlayerBattleCount().SetValue(one.battles);
    GameSettingsModel::Instance().gameUnlockSpeedUp.SetValue(one.baseSpeed);
    Progress().currentUnlockAge = one.age;
    Fight();
    EXPECT_EQ(game.TextOf("GameSpeedButton.speedTxt"), one.offer);
    EXPECT_EQ(game.TextOf("BattleMediator.currentSpeedTxt"), one.speed);
    Leave();
  }
}

TEST_F(HudTest, TwoAdsTakeTheBattleThroughAllThreeSpeeds) {
  PlayerModel::PlayerBattleCount().SetValue(2);
  // Cuts the speed-up to 5 seconds, so that each round of the loop can wait it out.
  TimeController::Instance().timeSpeedUp = 5;
  Fight();
  FortifyCrystals();
  // The second offer follows only every other first ad.
  for (int tries = 0; tries < 20 && Popups().empty(); ++tries) {
    // One second more than the speed-up lasts, so the game is back at speed 1 and the ad is on
    // offer again.
    game.Wait(6);
    ASSERT_EQ(TimeController::GameSpeed(), 1);
    game.Tap("GameSpeedButton.adsBtn");
    WatchAd();
    ASSERT_EQ(game.TextOf("GameSpeedButton.speedUpDescriptionTxt"), "x1.5 Speed");
    ASSERT_EQ(game.TextOf("GameSpeedButton.speedTxt"), "5s");
  }
  game.Wait(POPUP_TIME);
  game.Tap("DoubleGameSpeedPopup.speedUpBtn");
  WatchAd();
  game.Wait(1);
  EXPECT_EQ(TimeController::GameSpeed(), 2);
  EXPECT_EQ(game.TextOf("GameSpeedButton.speedUpDescriptionTxt"), "x2 Speed");

  TapAndWait("GameSpeedButton.adsBtn");
  // At x2 there is nothing left to offer, so the tap on the button must not have started an ad.
  EXPECT_FALSE(game.CanTap("LocalAd.skip"));
}

TEST_F(HudTest, ASpeedAdThatOutlastsItsBattleOpensNoOfferOverTheHomeScreen) {
  PlayerModel::PlayerBattleCount().SetValue(2);
  TimeController::Instance().timeSpeedUp = 1;
  // Only every other ad would be followed by the offer.
  for (int battle = 0; battle < 8; ++battle) {
    Fight();
    // Together with the wait in Fight() this uses up the one second earned in the round before,
    // which brings the ad button back.
    game.Wait(1);
    TapAndWait("GameSpeedButton.adsBtn");
    // The battle ends behind the ad, so the reward arrives with no battle running. The speed still
    // reads 1.5 afterwards because the time left runs down in battle only.
    EndBattle();
    WatchAd();
    ASSERT_EQ(TimeController::GameSpeed(), 1.5f);
    ASSERT_THAT(Popups(), IsEmpty());
  }
}

class SkillPanelTest : public BattleScreenTest {
 protected:
  // The unlock age has to be set before the battle starts, as it decides which skills are open.
  void FightAtAge(int age) {
    Progress().currentUnlockAge = age;
    Fight();
    FortifyCrystals();
  }
  static std::string Button(int skill) { return fmt::format("SkillViewItem.skillBtn#{}", skill); }
};

TEST_F(SkillPanelTest, EachSkillIsFreeOnceAndThenWaitsForItsCoolDownAndItsFood) {
  FightAtAge(3);
  EXPECT_FALSE(game.CanTap(Button(0)));
  game.Wait(SkillCfgInfo::TIME_START_COOL_DOWN);
  // No time passes between this reading and the comparison below, so any difference would be a
  // price charged for a first use.
  const float food = Food();
  for (int skill = 0; skill < 3; ++skill) {
    game.Tap(Button(skill));
    EXPECT_FALSE(game.CanTap(Button(skill)));
  }
  EXPECT_EQ(Food(), food);
  EXPECT_THAT(Events("use_skill"), ElementsAre(Json{{"type", "SpawnGolem"}}, Json{{"type", "Slow"}},
                                               Json{{"type", "Stun"}}));

  const SkillCfgInfo& golem = SkillData::GetInstance().Skill(SkillType::SpawnGolem);
  game.Wait(golem.coolDown + POPUP_TIME);
  const int cost = golem.Cost();
  EXPECT_EQ(game.TextOf("SkillViewItem.costTxt#0"), std::to_string(cost));
  // Tops the food up to one short of the price: with a cost of 40 and 2 food in hand it gives 37,
  // which makes 39.
  GiveFood(cost - 1 - static_cast<int>(Food()));
  game.Tap(Button(0));
  // The refused tap must not restart the cool-down; the skill stays ready and lacks nothing but
  // food.
  EXPECT_TRUE(golem.IsCanUse());
  GiveFood(1);
  game.Tap(Button(0));
  EXPECT_EQ(Food(), 0);
  EXPECT_THAT(lobbyCalls, ElementsAre("golem tutorial"));
}

TEST_F(SkillPanelTest, ALockedSkillSaysHowToUnlockItAndStartsNoTutorial) {
  FightAtAge(0);
  game.Wait(SkillCfgInfo::TIME_START_COOL_DOWN);
  EXPECT_FALSE(game.CanTap(Button(0)));
  EXPECT_EQ(game.TextOf("SkillViewItem.unlockConditionTxt#1"), "Lv.3");
  TapAndWait("SkillViewItem.lockBtn#1");
  EXPECT_TRUE(game.Shows("Evolve your warriors to Bronze Age"));
  EXPECT_THAT(lobbyCalls, IsEmpty());
}

class KillProgressTest : public BattleScreenTest {
 protected:
  // The phase's enum value is the index, so the controller's list has to be in enum order; at()
  // throws for a phase without a bar.
  LevelProgress& Bar(PhaseType phase) const {
    return *screen->levelProgresController->levelProgresses.at(static_cast<int>(phase));
  }
  // Sends the kill signal itself, so no units have to be spawned or killed.
  static void CountKills(int kills) {
    for (int i = 0; i < kills; ++i) GameSignal::Battle().OnUpdateKillCount.Dispatch();
  }
};

TEST_F(KillProgressTest, TheBarFillsEvenlyBetweenChestsButJumpsInTheEarlyPhases) {
  struct Case {
    PhaseType phase;
    int kills;
    float fill;
  };
  using enum PhaseType;
  // With five chests each stretch is a fifth of the bar: 15 kills are two stretches plus half of
  // the way from 10 to 20, so 0.4 + 0.1 = 0.5. Phase_1 moves only when a chest is reached: 1 kill
  // of 2 gives 0, and 3 kills, past the chest at 2, give 1/3. Kills beyond the last chest leave
  // the bar at 1.
  const Case cases[] = {{None, 2, 0.08f},      {None, 5, 0.2f},     {None, 15, 0.5f},
                        {None, 60, 1},         {Phase_3, 40, 0.9f}, {Phase_1, 1, 0},
                        {Phase_1, 3, 1 / 3.f}, {Phase_1, 9, 1}};
  const KillProgressTable five{{5, 1}, {10, 1}, {20, 1}, {30, 1}, {50, 1}};
  Bar(None).tables.level1Progress = Bar(Phase_3).tables.level1Progress = five;
  Bar(Phase_1).tables.level1Progress = {{2, 1}, {4, 1}, {6, 1}};
  Fight();
  for (const Case& one : cases) {
    // Showing the bar also starts its count from zero, otherwise the kills of earlier cases would
    // add up.
    screen->levelProgresController->ShowLevelProgress(one.phase, 0);
    game.Frames(2);
    CountKills(one.kills);
    EXPECT_FLOAT_EQ(Bar(one.phase).progressIm->FillAmount(), one.fill) << one.kills;
    EXPECT_EQ(game.TextOf("LevelProgress.killCountTxt"), std::to_string(one.kills));
  }
}

TEST_F(KillProgressTest, AReachedChestPaysOnceAndIsLockedAgainInTheNextBattle) {
  constexpr const char* CHEST = "ProgressRewardItem.claimBtn";
  // The first chest needs one kill and pays two units' worth of food, 2 * 3 = 6.
  Bar(PhaseType::Phase_1).tables.level1Progress = {{1, 2}, {4, 1}, {6, 1}};
  for (int battle = 0; battle < 2; ++battle) {
    Fight();
    // Tapped before the kill, the chest must pay nothing. In the second round this also shows that
    // the claim from the first battle did not leave it open.
    game.Tap(CHEST);
    EXPECT_EQ(Food(), 0);
    Kill(SpawnEnemy());
    game.Tap(CHEST);
    game.Tap(CHEST);
    EXPECT_EQ(Food(), 6);
    EndBattle();
  }
}

TEST_F(KillProgressTest, TheChestsFollowTheEnemysAgeAndAnOutgrownAgeHasNone) {
  SetWaveVariant(0);
  // With this timeline the chests come from the normal tables instead of level1Progress, and the
  // enemy's age picks among them.
  Progress().currentTimeline = 1;
  const KillProgressTables& tables = Bar(PhaseType::None).tables;
  for (const auto& [age, table] : {std::pair{0, tables.normalProgress},
                                   {4, tables.normalProgress2To5},
                                   {5, tables.normalProgress6}}) {
    Progress().currentBattleAge = age;
    // Shows the views anew after the age has changed and before the next battle starts.
    GoHome();
    Fight();
    // Index 4 is the fifth chest, so the comparison with the table's last row needs tables of five
    // rows.
    EXPECT_EQ(game.TextOf("ProgressRewardItem.killCountTxt#4"),
              fmt::format("{} Kill", table.back().killCount));
    EndBattle();
  }
  Progress().currentUnlockAge = 5;
  // Steps back to an age below the unlocked one; a battle there shows no kill bar.
  TapAndWait("GamePlayScreen.prevBtn");
  Fight();
  EXPECT_EQ(game.TextOf("LevelProgress.killCountTxt"), std::nullopt);
}

}  // namespace
