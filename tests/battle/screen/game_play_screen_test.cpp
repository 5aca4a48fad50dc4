/*
 * Plays whole battles through the screen's buttons and compares the texts, balances, recorded ads
 * and lobby calls with what the player should get. The three fixtures differ in where they start:
 * the home tab with some ages already reached, a fresh campaign, and the boss dungeon behind its
 * difficulty popup. A typical test starts a fight, forces its end by felling a crystal or killing
 * a unit, reads the reward while the result is still open, and then collects it. Coins and gems
 * are paid at the collecting step, so a balance checked before it must still be unchanged.
 */
#include "battle/crystals/crystal.h"
#include "battle/popups/choose_difficulty_popup.h"
#include "battle/popups/end_game_popup.h"
#include "battle/screen/battle_screen_test.h"
#include "services/ads/level_play_ads.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HomeScreenTest : public BattleScreenTest {
 protected:
  // Progress is written between the base setup and GoHome, so the home tab comes up with it
  // already in place. Ages count from zero here and from one on the screen: age 3 with Phase_2
  // reads "4-2".
  void SetUp() override {
    BattleScreenTest::SetUp();
    Progress().currentBattleAge = 3;
    Progress().currentPhaseType = PhaseType::Phase_2;
    GoHome();
  }
  // The label holds two lines, the name of the age and then "age-phase", so one comparison covers
  // both.
  std::optional<std::string> Selection() const { return game.TextOf("GamePlayScreen.ageNameTxt"); }
};

TEST_F(HomeScreenTest, OnlyPhasesAndAgesAlreadyReachedCanBeSelected) {
  EXPECT_EQ(Selection(), "Medieval Age\n4-2");
  EXPECT_FALSE(game.CanTap("GamePlayScreen.nextBtn"));
  // Buttons count from zero, so #2 is the third phase. Only the second has been reached, and the
  // tap must leave the selection alone.
  game.Tap("PhaseBtn.myBtn#2");
  EXPECT_EQ(Selection(), "Medieval Age\n4-2");
  game.Tap("PhaseBtn.myBtn#0");
  EXPECT_EQ(Selection(), "Medieval Age\n4-1");

  // A finished age opens at its last phase, 3-3, although 4-1 was picked just before. Going
  // forward again gives the furthest point reached, 4-2, and not the 4-1 tapped earlier.
  TapAndWait("GamePlayScreen.prevBtn");
  EXPECT_EQ(Selection(), "Bronze Age\n3-3");
  EXPECT_EQ(game.TextOf("PhaseBtn.myText#2"), "3");
  TapAndWait("GamePlayScreen.nextBtn");
  EXPECT_EQ(Selection(), "Medieval Age\n4-2");
  EXPECT_EQ(game.TextOf("PhaseBtn.myText#2"), std::nullopt);
}

TEST_F(HomeScreenTest, TheBattleIsTheSelectedOneAndHasNoPhaseWhenPhasesAreOff) {
  TapAndWait("GamePlayScreen.prevBtn");
  game.Tap("PhaseBtn.myBtn#1");
  Fight();
  // The age shown as 3 has index 2. The fight must follow the selection and not the player's own
  // progress, which is still age 3, Phase_2.
  EXPECT_EQ(Battle().CurrentMode().EnemyGenesisIndex(), 2);
  EXPECT_EQ(Battle().CurrentPhaseType(), PhaseType::Phase_2);
  EXPECT_EQ(Events("start_fight").size(), 1u);
  EXPECT_FALSE(game.CanTap("GamePlayScreen.dailyRewardBtn"));
  EXPECT_TRUE(game.CanTap("GamePlayScreen.boosterBtn"));
  Leave();

  // Variant 0 turns phases off, and the signal tells the screen that is already open. After
  // leaving, the selection is back at the player's own age, hence index 3 in the next fight.
  SetWaveVariant(0);
  GameSignal::UI().OnUpdateWaveType.Dispatch();
  EXPECT_FALSE(game.CanTap("PhaseBtn.myBtn#0"));
  Fight();
  EXPECT_EQ(Battle().CurrentMode().EnemyGenesisIndex(), 3);
  EXPECT_EQ(Battle().CurrentPhaseType(), PhaseType::None);
}

TEST_F(HomeScreenTest, ComingBackToTheTabReplacesTheCrystalOfAnEarlierSelection) {
  TapAndWait("GamePlayScreen.prevBtn");
  // This reference does not keep the crystal alive. It tests false once the crystal is gone, which
  // shows that no second enemy crystal stays behind when the tab is opened again.
  const Ref<Crystal> earlier = Battle().EnemyCrystal();
  screen->Close();
  GoHome();
  EXPECT_EQ(Selection(), "Medieval Age\n4-2");
  EXPECT_FALSE(earlier);
}

TEST_F(HomeScreenTest, TheCalendarsDotFollowsTheLobby) {
  EXPECT_FALSE(screen->notifyDailyRewardGo->IsActive());
  // The new answer is installed before the signal goes out, so whoever asks the lobby during the
  // dispatch already gets true.
  LobbyLink::Current().isHasDailyReward = [] { return true; };
  LobbyLink::Current().onDailyRewardUpdate.Dispatch();
  EXPECT_TRUE(screen->notifyDailyRewardGo->IsActive());
}

class CampaignBattleTest : public BattleScreenTest {
 protected:
  // The header has a text for victory and defeat alike, so this tells that a result is open but
  // not which one.
  bool HasResult() const { return game.TextOf("EndGamePopup.headerTxt").has_value(); }
  /// Also sits out the quiet time at the start of a run.
  void AllowInterstitials() {
    Remote().show_inter_before_endgame = true;
    game.Wait(LevelPlayConfig().timeStartShowInter);
  }
};

TEST_F(CampaignBattleTest, ANewPlayerWinsTheFirstPhaseByTappingTheCard) {
  Fight();
  // At most 300 tries, one second apart, with a tap only when the card can be tapped. Running out
  // of tries does not fail here but at the ASSERT below.
  for (int second = 0; second < 300 && !HasResult(); ++second) {
    if (game.CanTap("UnitSpawnItemUI.spawnBtn#0")) game.Tap("UnitSpawnItemUI.spawnBtn#0");
    game.Wait(1);
  }
  ASSERT_TRUE(game.Shows("VICTORY"));
  // Taken while the result is open, because the coins paid later are compared with it. Until then
  // the balance stays at 0.
  const float reward = Reward();
  EXPECT_EQ(Coins(), 0);

  CollectResult();
  EXPECT_GT(reward, EndGamePopup::CONSOLATION_COINS);
  EXPECT_FLOAT_EQ(Coins(), reward);
  EXPECT_TRUE(IsHome());
  EXPECT_EQ(game.TextOf("GamePlayScreen.ageNameTxt"), "Primal Age\n1-2");
}

TEST_F(CampaignBattleTest, APlayerWhoDoesNothingLosesAndIsConsoledOnce) {
  Fight();
  ASSERT_TRUE(game.WaitUntil([this] { return HasResult(); }, 120));
  EXPECT_TRUE(game.Shows("DEFEAT"));
  // The plain way out is still locked a second after the result appears.
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("EndGamePopup.closeBtn"));

  CollectResult();
  // A second close after the result is already collected. Paying again would give 16 coins and a
  // second earning event.
  EndGamePopup::GetView()->ClosePopup();
  EXPECT_EQ(Coins(), 8);
  EXPECT_THAT(Events("earn_virtual_currency_Coin"), ElementsAre(Json{{"value", "8"}}));
  EXPECT_EQ(game.TextOf("GamePlayScreen.ageNameTxt"), "Primal Age\n1-1");
}

TEST_F(CampaignBattleTest, OnlyAWholeAdDoublesTheReward) {
  Fight();
  Lose(TeamId::Player);
  game.Tap("EndGamePopup.collectX2Btn");
  // A skipped ad pays nothing and leaves the result open, so the same button can be tapped again.
  // The consolation of 8 then doubles to 16, and both showings are in the list of ads although one
  // was cut short.
  SkipAd();
  EXPECT_EQ(Coins(), 0);

  game.Tap("EndGamePopup.collectX2Btn");
  WatchAd();
  EXPECT_EQ(Coins(), 16);
  EXPECT_TRUE(IsHome());
  EXPECT_THAT(Ads(), ElementsAre("rew_x2_coin", "rew_x2_coin"));
}

TEST_F(CampaignBattleTest, ALateAdRewardPaysNeitherItsOwnResultAgainNorTheNextOne) {
  // In both rounds the popup is closed while its ad is still running, which pays the plain 8. The
  // ad then ends late. In the second round another result worth 100 is already open by then, and
  // it must not be paid or doubled either.
  for (const bool hasNextResult : {false, true}) {
    // Coins carry over from round to round, so without this the second one would start at 8.
    SetCoins(0);
    Fight();
    Lose(TeamId::Player);
    TapAndWait("EndGamePopup.collectX2Btn");
    EndGamePopup::GetView()->ClosePopup();
    if (hasNextResult) EndGamePopup::GetView()->ShowViews(KRNumber(100), true, true);
    WatchAd();
    EXPECT_EQ(Coins(), 8) << hasNextResult;
  }
}

TEST_F(CampaignBattleTest, NoOtherPopupPushesAnUnpaidResultAway) {
  Fight();
  Lose(TeamId::Player);
  // This popup is asked for while the result is waiting. Once it is closed, the result must still
  // be there to collect, or the 8 coins would be lost.
  ChooseDifficultyPopup::OpenViewAsync();
  game.Wait(POPUP_TIME);
  TapAndWait("ChooseDifficultyPopup.closeBtn");
  CollectResult();
  EXPECT_EQ(Coins(), 8);
}

TEST_F(CampaignBattleTest, AWinThatFinishesAnAgeAsksForARatingInPlaceOfTheOpeningAd) {
  AllowInterstitials();
  // Ten battles are well past the three from which a result opens with an ad, so its absence here
  // comes from the rating and not from a low count.
  PlayerModel::PlayerBattleCount().SetValue(10);
  Progress().currentPhaseType = PhaseType::Phase_3;
  GoHome();
  Fight();
  Lose(TeamId::Enemy);
  // Nothing happens while the result opens. The rating request and the closing ad both come with
  // the collecting.
  EXPECT_THAT(Ads(), IsEmpty());
  EXPECT_THAT(lobbyCalls, IsEmpty());

  CollectResult();
  EXPECT_THAT(lobbyCalls, ElementsAre("rate us"));
  EXPECT_THAT(Ads(), ElementsAre("inter_win_popup"));
}

TEST_F(CampaignBattleTest, TheResultOpensWithAnAdOnceThreeBattlesAreCounted) {
  AllowInterstitials();
  // A finished battle adds one to the count, so this one ends at 2, still short of three.
  PlayerModel::PlayerBattleCount().SetValue(1);
  Fight();
  Lose(TeamId::Player);
  CollectResult();
  EXPECT_THAT(Ads(), IsEmpty());

  PlayerModel::PlayerBattleCount().SetValue(3);
  Fight();
  Lose(TeamId::Player);
  EXPECT_THAT(Ads(), ElementsAre("inter_lose_popup"));
}

TEST_F(CampaignBattleTest, TheExitPopupStopsTheGameUntilItIsClosedEitherWay) {
  Fight();
  for (const char* button : {"ExitBattlePopup.closeBtn", "ExitBattlePopup.outCloseBtn"}) {
    // The popup sets the time scale to 0, yet the wait after the tap still ends, since the harness
    // waits in real time.
    TapAndWait("GamePlayScreen.exitBattle");
    EXPECT_EQ(Time::Scale(), 0);
    TapAndWait(button);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(BattleController::IsFighting());
  }
  // Nothing was killed, so there is nothing to collect: leaving leads straight home without a
  // result and without the consolation of 8.
  Leave();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(IsHome());
  EXPECT_EQ(Coins(), 0);
}

TEST_F(CampaignBattleTest, LeavingKeepsTheCoinsAndCountsNoBattle) {
  Fight();
  // The kill earns coins, and that is why leaving now shows a result first.
  Kill(SpawnEnemy());
  const float reward = Reward();
  Leave();
  EXPECT_TRUE(game.Shows("DEFEAT"));
  CollectResult();
  EXPECT_FLOAT_EQ(Coins(), reward);
  EXPECT_EQ(PlayerModel::PlayerBattleCount().Value(), 0);
}

TEST_F(CampaignBattleTest, LeavingWhileACrystalFallsChangesNothingOfTheResult) {
  Fight();
  // The battle is decided at this moment, but its result opens only after RESULT_DELAY. The exit
  // is tapped inside that gap.
  FellCrystal(TeamId::Enemy);
  const float reward = Reward();
  TapAndWait("GamePlayScreen.exitBattle");
  EXPECT_THAT(Popups(), IsEmpty());  // a decided battle has no way out to offer
  EXPECT_FALSE(HasResult());

  game.Wait(RESULT_DELAY);
  EXPECT_TRUE(game.Shows("VICTORY"));
  CollectResult();
  // A second full delay gives a result wrongly queued by the exit tap time to show up. The count
  // of 1 also proves that the battle was counted once.
  game.Wait(RESULT_DELAY);
  EXPECT_TRUE(IsHome());
  EXPECT_FLOAT_EQ(Coins(), reward);
  EXPECT_EQ(PlayerModel::PlayerBattleCount().Value(), 1);
}

class BossBattleTest : public BattleScreenTest {
 protected:
  // Returns the player's own record by reference, so a test can overwrite the key counts before it
  // enters.
  static PlayerKeyInfo& Keys() { return PlayerModel::PlayerKeyInfo(); }

  void OpenChoice() {
    ChooseDifficultyPopup::OpenViewAsync();
    game.Wait(POPUP_TIME);
  }
  // Taps the battle button whether or not a key is there, so a battle is not certain afterwards.
  // With only an ad key left, an ad is on show when this returns.
  void Enter() {
    OpenChoice();
    TapAndWait("ChooseDifficultyPopup.battleBtn");
  }
};

TEST_F(BossBattleTest, AWinAtTheChosenLevelPaysItsGemsAndSpendsAKey) {
  // Boss ages count from zero as well, so the highest open level is 6 and cannot be raised. One
  // step down gives 5, whose reward is 54 gems.
  Progress().currentBossAge = 5;
  OpenChoice();
  EXPECT_FALSE(game.CanTap("ChooseDifficultyPopup.increaseBtn"));
  game.Tap("ChooseDifficultyPopup.reduceBtn");
  EXPECT_EQ(game.TextOf("ChooseDifficultyPopup.difficultyTxt"), "5");
  EXPECT_EQ(game.TextOf("ChooseDifficultyPopup.rewardTxt"), "54");
  TapAndWait("ChooseDifficultyPopup.battleBtn");

  // The dungeon has its own setup: the third unit card is usable at once, the meat ad gives 30,
  // there is no kill count, and Golem is the one skill on offer.
  EXPECT_TRUE(game.CanTap("UnitSpawnItemUI.spawnBtn#2"));
  EXPECT_EQ(game.TextOf("MeatAdsButton.meatRewardTxt"), "30");
  EXPECT_EQ(game.TextOf("LevelProgress.killCountTxt"), std::nullopt);
  EXPECT_EQ(game.TextOf("SkillViewItem.skillNameTxt#0"), "Golem");
  EXPECT_EQ(game.TextOf("SkillViewItem.skillNameTxt#1"), std::nullopt);

  // The boss does not stand there from the start, so the list must be filled before its front is
  // used.
  ASSERT_TRUE(game.WaitUntil([] { return !Units(TeamId::Enemy).empty(); }));
  Kill(*Units(TeamId::Enemy).front());
  game.Wait(POPUP_TIME);
  EXPECT_EQ(game.TextOf("EndGamePopup.headerTxt"), "Gems Collect");
  CollectResult();
  EXPECT_EQ(Gems(), 54);
  // The player starts with two boss keys, and the win spends one of them.
  EXPECT_EQ(Keys().keyBoss, 1);
  EXPECT_THAT(lobbyCalls, Contains("dungeons"));
}

TEST_F(BossBattleTest, AnExitTappedAsTheBossDiesLeavesTheResultInReachAndTheGameGoing) {
  EnterDungeonAfterABattle();
  TapAsTheBossDies(
      "GamePlayScreen.exitBattle");  // the run's first exit popup comes up a frame later
  EXPECT_THAT(Popups(), ElementsAre("EndGamePopup"));

  CollectResult();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(BossBattleTest, TheHeaderNamesTheDungeonRatherThanTheBossModelsLevel) {
  // The listeners hold shared copies of the string, so it stays valid however long they remain
  // registered.
  const auto header = std::make_shared<std::string>();
  // Clearing at each change of age means that only a header sent after the last change can pass
  // the check.
  GameSignal::Battle().OnChangeSelectGenesisBattle.AddListener([header](int) { header->clear(); });
  GameSignal::UI().OnUpdateGeneralHeader.AddListener(
      [header](const std::string& text) { *header = text; });
  Enter();
  EXPECT_EQ(*header, "Dungeons");
}

TEST_F(BossBattleTest, LosingOrLeavingPaysNothingAndKeepsTheKey) {
  Enter();
  // Nobody defends, so the run is lost by itself within 60 seconds.
  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("EndGamePopup.closeBtn"); }, 60));
  EXPECT_TRUE(game.Shows("DEFEAT"));
  EXPECT_FALSE(game.CanTap("EndGamePopup.collectX2Btn"));
  CollectResult();

  Enter();
  Leave();
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(lobbyCalls, ElementsAre("dungeons", "dungeons"));
  EXPECT_EQ(Gems() + Coins(), 0);
  EXPECT_EQ(Keys().keyBoss, 2);

  // Back in the campaign the dungeon's setup must be undone: the enemy crystal stands again, the
  // second skill is back and the meat ad gives 5 instead of 30.
  GoHome();
  Fight();
  EXPECT_TRUE(Battle().EnemyCrystal()->GetNode().IsActive());
  EXPECT_EQ(game.TextOf("SkillViewItem.skillNameTxt#1"), "Slow");
  EXPECT_EQ(game.TextOf("MeatAdsButton.meatRewardTxt"), "5");
}

TEST_F(BossBattleTest, AnAdKeyNeedsItsWholeAdAndNoKeyLetsNobodyIn) {
  Keys() = {.keyBoss = 0, .keyAdsBoss = 0};
  Enter();
  // Only the presence of the text is checked, not its wording.
  EXPECT_TRUE(game.TextOf("ChooseDifficultyPopup.notEnoughKey"));
  EXPECT_FALSE(Battle().isBattle);
  TapAndWait("ChooseDifficultyPopup.closeBtn");

  Keys().keyAdsBoss = 1;
  Enter();
  SkipAd();
  // The skipped ad leaves the ad key unspent at "1/2" and the popup open, so the next tap needs no
  // new OpenChoice.
  EXPECT_EQ(game.TextOf("ChooseDifficultyPopup.rewardOnChesTxt"), "1/2");
  EXPECT_FALSE(Battle().isBattle);
  game.Tap("ChooseDifficultyPopup.battleBtn");
  WatchAd();
  EXPECT_TRUE(Battle().isBattle);
  EXPECT_THAT(Ads(), ElementsAre("rew_dungeon_key", "rew_dungeon_key"));
}

}  // namespace
