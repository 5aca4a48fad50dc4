/*
 * Checks the player's saved state: ages and phases, keys, purses, settings and the rating prompt,
 * along with the upgrade formulas. Changes go through the model, and a restart or a look at the
 * stored text then shows whether they were saved. RestartWith plants a record first, to try out
 * incomplete and damaged saves.
 */
#include "framework/audio/sound_settings.h"
#include "framework/catalogues/object_finder.h"
#include "framework/time/date_time.h"
#include "model/player/game_settings_model.h"
#include "model/player/upgrade_config.h"
#include "support/model_test.h"

namespace {

using enum PhaseType;
using ProgressTest = ModelTest;

TEST_F(ProgressTest, NewPlayerIsStoredOnlyAtTheFirstChangeAndInTheSavesFormat) {
  EXPECT_TRUE(PlayerModel::IsPlayLevel1());
  EXPECT_EQ(Stored("player_age"), "");

  Progress().UpgradeStat(UpgradeStatType::CrystalHealth);
  // The text is compared whole, so renaming or reordering a field fails here, as it would change
  // the format of existing saves. CrystalHealth is type 1, hence its level of 1.
  EXPECT_EQ(Stored("player_age"),
            R"({"currentTimeline":0,"currentUnlockAge":0,"currentBattleAge":0,"currentBossAge":0,)"
            R"("currentAgeFightBoss":3,"isWinMaxAge":false,"currentPhaseType":1,"unitUnlocked":[)"
            R"({"type":0,"isUnlocked":true},{"type":1,"isUnlocked":false},)"
            R"({"type":2,"isUnlocked":false}],"upgradeStats":[)"
            R"({"type":0,"currentLevel":0},{"type":1,"currentLevel":1}]})");
}

TEST_F(ProgressTest, WinsMoveThroughPhasesAndAges) {
  struct Level {
    int age;
    PhaseType phase;
    bool operator==(const Level&) const = default;
  };
  // ownAge is the age the player has unlocked, before is the battle selected, won is the battle
  // just finished and after is the one selected next.
  const struct {
    const char* story;
    int ownAge;
    Level before, won, after;
  } cases[] = {
      {"a replay", 4, {3, Phase_1}, {2, Phase_3}, {3, Phase_1}},
      {"the first phase", 0, {0, Phase_1}, {0, Phase_1}, {0, Phase_2}},
      {"the second phase", 0, {0, Phase_2}, {0, Phase_2}, {0, Phase_3}},
      {"an earlier phase again", 0, {0, Phase_3}, {0, Phase_1}, {0, Phase_3}},
      {"an age behind the player's", 4, {1, Phase_3}, {1, Phase_3}, {2, Phase_3}},
      {"catching up", 2, {1, Phase_3}, {1, Phase_3}, {2, Phase_1}},
      {"without phases", 4, {1, Phase_3}, {1, None}, {2, Phase_1}},
      {"a phase of the last age", 5, {5, Phase_1}, {5, Phase_1}, {5, Phase_2}},
      {"the very last phase", 5, {5, Phase_3}, {5, Phase_3}, {5, Phase_3}},
  };
  for (const auto& [story, ownAge, before, won, after] : cases) {
    Progress().currentUnlockAge = ownAge;
    Progress().currentBattleAge = before.age;
    Progress().currentPhaseType = before.phase;
    Progress().isWinMaxAge = false;
    Progress().Save();

    Progress().Victory(won.age, won.phase);
    // A separate record built from storage shows that Victory saves by itself.
    const auto stored = PlayerAgeInfo::Create();
    EXPECT_EQ((Level{stored.currentBattleAge, stored.currentPhaseType}), after) << story;
    // Any win in the last age sets the flag, even one in its first phase.
    EXPECT_EQ(stored.isWinMaxAge, before.age == 5) << story;
  }
}

TEST_F(ProgressTest, AWholeTimelineSurvivesARestartAtEveryStep) {
  for (int age = 1; age <= 5; ++age) {
    Progress().UnlockUnit(TierType::Rider);
    Progress().UpgradeStat(UpgradeStatType::FoodProduction);
    Progress().Victory(0, None);
    game.Restart();
    EXPECT_TRUE(Progress().IsUnlocked(TierType::Rider));
    EXPECT_FALSE(Progress().IsUnlocked(TierType::Ranger));

    Progress().EvolveAge();
    game.Restart();
    EXPECT_EQ(Progress().currentUnlockAge, age);
    // Evolving sends the battles back to age 0. That age is now behind the player, so it stands at
    // its last phase, while units and upgrades start anew.
    EXPECT_EQ(Progress().currentBattleAge, 0);
    EXPECT_EQ(Progress().currentPhaseType, Phase_3);
    EXPECT_FALSE(Progress().IsUnlocked(TierType::Rider));
    EXPECT_EQ(Progress().UpgradeLevel(UpgradeStatType::FoodProduction), 0);
  }
  for (int age = 0; age <= 5; ++age) Progress().Victory(age, None);
  // The player is in the last age, so this must change nothing. An unlocked age of 6 would make
  // the record count as damaged at the restart.
  Progress().EvolveAge();
  Progress().VictoryBoss(0);
  // Beating the same boss again must not count twice, so currentBossAge is 1 further down.
  Progress().VictoryBoss(0);
  game.Restart();
  EXPECT_EQ(Progress().currentBattleAge, 5);
  EXPECT_TRUE(Progress().isWinMaxAge);

  Progress().UnlockTimeline();
  game.Restart();
  EXPECT_EQ(Progress().currentTimeline, 1);
  EXPECT_EQ(Progress().currentUnlockAge, 0);
  EXPECT_EQ(Progress().currentBattleAge, 0);
  EXPECT_EQ(Progress().currentBossAge, 1);
  EXPECT_FALSE(Progress().isWinMaxAge);
  EXPECT_FALSE(PlayerModel::IsPlayLevel1());
}

TEST_F(ProgressTest, RecordThatLacksFieldsKeepsTheRest) {
  // Missing fields take the values of a new player, so a save with fewer fields still loads.
  RestartWith("player_age", R"({"currentUnlockAge":4})");
  EXPECT_EQ(Progress().currentUnlockAge, 4);
  EXPECT_TRUE(Progress().IsUnlocked(TierType::Melee));
  EXPECT_EQ(Progress().UpgradeLevel(UpgradeStatType::CrystalHealth), 0);

  RestartWith("p_gold_multi", R"({"unlockForeverMultiply":2})");
  EXPECT_EQ(PlayerModel::PlayerGoldMul().multiply, 1);
  EXPECT_EQ(PlayerModel::PlayerGoldMul().CurrentGoldMultiply(), 2);
}

TEST_F(ProgressTest, DamagedRecordIsSetAsideForANewPlayers) {
  // In order: text cut short, an age past the last one, a negative age, a negative timeline, an
  // unknown phase, a list that lacks units and a list in the wrong order. The age of 2 is valid by
  // itself, so reading 0 afterwards shows that the whole record was dropped, not repaired.
  for (const char* text : {
           R"({"currentUnlockAge":2,)",
           R"({"currentUnlockAge":6})",
           R"({"currentUnlockAge":2,"currentBattleAge":-1})",
           R"({"currentUnlockAge":2,"currentTimeline":-1})",
           R"({"currentUnlockAge":2,"currentPhaseType":4})",
           R"({"currentUnlockAge":2,"unitUnlocked":[{"type":0}]})",
           R"({"currentUnlockAge":2,"upgradeStats":[{"type":1},{"type":0}]})",
       }) {
    RestartWith("player_age", text);
    EXPECT_EQ(Progress().currentUnlockAge, 0) << text;
    EXPECT_EQ(Progress().currentAgeFightBoss, 3) << text;
    EXPECT_EQ(Stored("player_age.damaged"), text);
  }
}

TEST_F(ProgressTest, FreeKeysGoFirstAndANewDayRefillsEvenIfItsFirstRunNeverLooks) {
  // A day starts with 2 free keys and 2 for ads. Three uses take both free ones first and then one
  // of the others.
  for (int use = 0; use < 3; ++use) PlayerModel::PlayerKeyInfo().UseKeyBoss();
  game.Restart(60);
  EXPECT_TRUE(PlayerModel::PlayerKeyInfo().CheckKey());
  EXPECT_EQ(Stored("player_key"), R"({"keyBoss":0,"keyAdsBoss":1})");
  // Only one key is left, so the second use must not push the count below 0.
  for (int use = 0; use < 2; ++use) PlayerModel::PlayerKeyInfo().UseKeyBoss();
  EXPECT_FALSE(PlayerModel::PlayerKeyInfo().CheckKey());
  EXPECT_EQ(PlayerModel::PlayerKeyInfo().keyAdsBoss, 0);

  // The first run of the new day does not touch the keys. The second, a minute later, must still
  // find them refilled.
  game.Restart(DAY);
  game.Restart(60);
  EXPECT_EQ(PlayerModel::PlayerKeyInfo().keyBoss, 2);
  EXPECT_EQ(PlayerModel::PlayerKeyInfo().keyAdsBoss, 2);
}

TEST_F(ProgressTest, PursesAndSettingsKeepToTheirOwnKeys) {
  DebugActions::Current().addCoins(KRNumber(1500));
  DebugActions::Current().addGems(KRNumber(7));
  GameSettingsModel::Instance().isVibrateOn.SetValue(false);
  game.Restart();

  EXPECT_EQ(Coins(), 1500);
  EXPECT_EQ(Gems(), 7);
  // 1500 is stored as 1.5 with index 1, meaning 1.5 * 1000.
  EXPECT_EQ(Stored("s_c_key_Coin"), R"({"currentValue":1.5,"hsIndex":1})");
  EXPECT_NE(Stored("s_c_key_Gem"), "");
  // The switched-off vibration is stored under the bare prefix that the keys of both purses begin
  // with, so neither may overwrite the other.
  EXPECT_EQ(Stored("s_c_key"), "0");
  EXPECT_FALSE(SoundSettings::Current().isVibrateOn());
  EXPECT_TRUE(SoundSettings::Current().isSoundOn());
}

TEST_F(ProgressTest, RatingIsAskedForOnceADayUntilItIsGiven) {
  const auto mayAsk = [] { return GameSettingsModel::Instance().IsCanShowRateToDay(); };
  EXPECT_TRUE(mayAsk());
  GameSettingsModel::Instance().todayShownRate.SetValue(GameUtils::DateTimeToTimeStamp(LocalNow()));
  // Five seconds short of a day is too early to ask again, and the next restart goes past it.
  game.Restart(DAY - 5);
  EXPECT_FALSE(mayAsk());
  game.Restart(10);
  EXPECT_TRUE(mayAsk());
  GameSettingsModel::Instance().userRated.SetValue(true);
  EXPECT_FALSE(mayAsk());
}

TEST_F(ProgressTest, UpgradesGiveAndCostWhatTheFormulasSay) {
  EXPECT_FLOAT_EQ(UpgradeConfig::GetFoodProduction(10), 0.38f);
  EXPECT_FLOAT_EQ(UpgradeConfig::GetCostUpgradeFoodProduction(0).ToFloat(), 8);
  EXPECT_NEAR(UpgradeConfig::GetCostUpgradeFoodProduction(10).ToFloat(), 41.87, 0.01);
  EXPECT_FLOAT_EQ(UpgradeConfig::GetCostUpgradeBaseHealth(0, 0).ToFloat(), 30);
  // Equal to 30 * 1.2^3 * 8^2, which fits three levels and two ages on top of the first price of
  // 30.
  EXPECT_NEAR(UpgradeConfig::GetCostUpgradeBaseHealth(3, 2).ToFloat(), 3317.76, 0.01);

  EXPECT_FLOAT_EQ(UpgradeConfig::GetCurrentBaseHealth().ToFloat(), 2);
  Progress().currentUnlockAge = 2;
  for (int level = 0; level < 3; ++level) Progress().UpgradeStat(UpgradeStatType::CrystalHealth);
  // Level and age are both taken from the player's progress: three levels in age 2 raise the
  // health from 2 to 27.
  EXPECT_FLOAT_EQ(UpgradeConfig::GetCurrentBaseHealth().ToFloat(), 27);
}

}  // namespace
