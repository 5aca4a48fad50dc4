/*
 * Checks how summons hand out stones, how copies of a stone pay for its levels and how those
 * levels add up to the player's multiplier. Except for the generators, which run on a fresh
 * object, the tests share the singletons behind Stones() and Summons(). Some rewrite the tables in
 * place to make a draw or a buff predictable; others plant text in the save and restart, so that
 * it gets read.
 */
#include <set>

#include "framework/storage/local_storage_utils.h"
#include "model/stones/gacha_data.h"
#include "model/stones/stone_data.h"
#include "support/model_test.h"

namespace {

using enum StoneRarityType;

class StonesTest : public ModelTest {
 protected:
  static StoneData& Stones() { return StoneData::GetInstance(); }
  static GachaData& Summons() { return GachaData::GetInstance(); }
  static float Factor(StoneBuffType type) { return PlayerModel::Instance().GetBuffWithStat(type); }
};

// Reaching level n costs n copies, and Upgrade goes on until the copies run short or level 100 is
// reached. From level 1, 5 copies pay 2 + 3 and end at level 3; 4 copies pay 2, and the 2 left are
// too few for the next 3. At level 99, 100 of the 1000 are spent.
TEST_F(StonesTest, UpgradeBuysEveryLevelThatTheCopiesPayFor) {
  int updates = 0;
  StoneData::OnStoneUpdate().AddListener([&] { ++updates; });
  const struct {
    int level, copies, newLevel, copiesLeft;
  } cases[] = {{1, 5, 3, 0}, {1, 4, 2, 2}, {1, 1, 1, 1}, {99, 1000, 100, 900}};
  for (const auto& [level, copies, newLevel, copiesLeft] : cases) {
    Stones().stoneItems[7].PlayerInfo() = {7, level, copies};
    Stones().stoneItems[7].Upgrade();
    EXPECT_EQ(Stored("stdk_key_7"),
              fmt::format(R"({{"stoneId":7,"currentLevel":{},"currentAmount":{}}})", newLevel,
                          copiesLeft));
  }
  EXPECT_EQ(updates, 4);
}

TEST_F(StonesTest, DescriptionPreviewsWhatAnUpgradeWouldAdd) {
  StoneItem& stone = Stones().stoneItems[0];
  stone.buffInfos = {{StoneBuffType::UnitAttack, KRNumber(5)},
                     {StoneBuffType::BaseHealth, KRNumber(50)}};
  // One copy is used up to unlock level 1, and the other is short of the 2 that level 2 costs, so
  // no preview shows.
  stone.AddItem(2);
  EXPECT_EQ(stone.Description(),
            "<color=green>+5% </color> All Unit Damage\n<color=green>+50% </color> Base Health");
  // Now 5 copies are waiting, enough for two levels (2 + 3), hence the preview of 2 * 5% = 10%.
  stone.AddItem(4);
  EXPECT_THAT(stone.Description(),
              testing::StartsWith("<color=green>+5% <color=#66D22B>(+10%)</color></color> All"));
}

TEST_F(StonesTest, DrawOnABorderGoesToTheNextRarityAndOneBeyondTheSumToTheFirst) {
  // The ranges lie end to end without their upper border: Common below 50, UnCommon below 80, Rare
  // below 90. Epic has no width to hit, and 95 is beyond the sum of 90.
  const GachaLevelProbability row{{{Common, 50}, {UnCommon, 30}, {Rare, 10}, {Epic, 0}}};
  EXPECT_EQ(row.RarityAt(49.9f), Common);
  EXPECT_EQ(row.RarityAt(50), UnCommon);
  EXPECT_EQ(row.RarityAt(89.9f), Rare);
  EXPECT_EQ(row.RarityAt(95), Common);
  EXPECT_EQ(row.GetProbability(God), 0);
}

TEST_F(StonesTest, SummonsAreOwnedAtOnceMarkedNewOnlyOnceAndKept) {
  std::map<int, int> copies;
  for (const StoneDropItem& drop : Summons().GachaWithoutGroup(30)) {
    EXPECT_EQ(drop.isNeedShake, ++copies[drop.DropItemId()] == 1);
  }
  // Fewer stones than pulls means at least one repeat; without it the check for unmarked repeats
  // would prove nothing.
  ASSERT_LT(copies.size(), 30u);
  game.Frames();
  game.Restart();

  // Level 0 takes 10 pulls and level 1 takes 20, so 30 pulls end exactly on level 2. GetLevelGacha
  // counts from 1 and gives 3.
  EXPECT_EQ(Stored("pgcl"), R"({"currentLevel":2,"currentExp":0,"totalExp":30})");
  EXPECT_EQ(Summons().PlayerInfo().GetLevelGacha(), "3");
  EXPECT_EQ(Stones().UnlockedStones().size(), copies.size());
  for (const auto& [id, count] : copies) {
    EXPECT_EQ(Stones().stoneItems[id].PlayerInfo().currentLevel, 1);
    // The first copy went into unlocking; the others wait until Upgrade spends them.
    EXPECT_EQ(Stones().stoneItems[id].PlayerInfo().currentAmount, count - 1);
  }
}

TEST_F(StonesTest, LevelReachedInTheMiddleOfABatchCountsForItsNextPull) {
  Summons().levelProbabilities[0] = {{{Common, 100}}};
  Summons().levelProbabilities[1] = {{{God, 100}}};
  // The tenth pull, at index 9, still uses row 0 and completes the level, so the eleventh must
  // look up row 1.
  const auto drops = Summons().GachaWithoutGroup(11);
  EXPECT_EQ(drops[9].RarityType(), Common);
  EXPECT_EQ(drops[10].RarityType(), God);
}

TEST_F(StonesTest, ManySummonsAtTheTopLevelFollowItsOdds) {
  constexpr int PULLS = 20000;
  RestartWith("pgcl", R"({"currentLevel":14,"currentExp":163839})");
  std::map<StoneRarityType, int> drawn;
  for (const StoneDropItem& drop : Summons().GachaWithoutGroup(PULLS)) ++drawn[drop.RarityType()];

  for (const auto& [rarity, percent] : Summons().levelProbabilities[14].probabilities) {
    // At 20000 pulls a rarity of 50% has a standard deviation of about 0.35 points, so a tolerance
    // of 1 leaves room for chance.
    EXPECT_NEAR(100. * drawn[rarity] / PULLS, percent, 1);
  }
  EXPECT_EQ(Stones().UnlockedStones().size(), Stones().stoneItems.size());
  EXPECT_EQ(Summons().PlayerInfo().currentLevel, 14);
}

TEST_F(StonesTest, MultiplierSumsTheLevelsOfAllStones) {
  EXPECT_EQ(Factor(StoneBuffType::UnitAttack), 1);
  for (const int id : {0, 1}) {
    StoneItem& stone = Stones().stoneItems[id];
    stone.buffInfos = {{StoneBuffType::UnitAttack, KRNumber(10)}};
    stone.AddItem(3);
  }
  // Both stones are at level 1 with 2 spare copies, and stone 0 spends its own on level 2. The
  // levels sum to 3, giving 1 + 3 * 10% = 1.3.
  Stones().stoneItems[0].Upgrade();
  EXPECT_FLOAT_EQ(Factor(StoneBuffType::UnitAttack), 1.3f);
  EXPECT_EQ(Factor(StoneBuffType::CoinGain), 1);
  EXPECT_THROW(Factor(StoneBuffType{5}), std::out_of_range);
}

TEST_F(StonesTest, MultiplierNeverReturnsToTheSaveAfterItsFirstCall) {
  Factor(StoneBuffType::CoinGain);
  // Any of these, if read again, would be set aside.
  const auto keys = {"stdk_key_0",
                     "stdk_key_95",
                     "booster_item_key_Food",
                     "booster_item_key_Hp",
                     "booster_item_key_Attack",
                     "booster_vip_item_key_Attack"};
  for (const char* key : keys) {
    // The entry must exist beforehand, or the final check would say nothing about a key in real
    // use.
    ASSERT_NE(Stored(key), "") << key;
    LocalStorageUtils::SetString(key, "rubble");
  }
  for (int type = 0; type < STONE_BUFF_COUNT; ++type) EXPECT_EQ(Factor(StoneBuffType{type}), 1);
  for (const char* key : keys) EXPECT_EQ(Stored(key), "rubble") << key;
}

TEST_F(StonesTest, LevelsBeyondTheTopAreSetAsideAsDamaged) {
  // Both entries are one above their top level, 14 and 100. This one is written before the restart
  // that plants the other, so a single start meets both.
  LocalStorageUtils::SetString("pgcl", R"({"currentLevel":15})");
  RestartWith("stdk_key_3", R"({"stoneId":3,"currentLevel":101})");
  EXPECT_FALSE(Stones().stoneItems[3].IsUnlocked());
  EXPECT_EQ(Summons().PlayerInfo().currentLevel, 0);
  EXPECT_NE(Stored("stdk_key_3.damaged"), "");
  EXPECT_NE(Stored("pgcl.damaged"), "");
}

TEST_F(StonesTest, EveryStoneHasItsOwnNameAndJokeAndEachLevelFavoursRarerOnes) {
  std::set<std::string> texts;
  for (const StoneItem& stone : Stones().stoneItems) {
    // Names and jokes share one set, so even a name equal to a joke would bring the size below
    // 192.
    texts.insert({stone.stoneName, stone.stoneDescription});
  }
  EXPECT_EQ(texts.size(), 2 * 96u);

  float lastMean = 0;
  for (const GachaLevelProbability& row : Summons().levelProbabilities) {
    float mean = 0;
    for (const auto& [rarity, percent] : row.probabilities) mean += percent * int(rarity);
    // The exchange returns the previous row's mean while storing this one, so each row must beat
    // the one before it.
    EXPECT_GT(mean, std::exchange(lastMean, mean));
  }
}

TEST_F(StonesTest, GeneratorsGiveRarerStonesASecondBuff) {
  StoneData fresh;
  fresh.GenerateItems();
  ASSERT_EQ(fresh.stoneItems.size(), 96u);
  // Each rarity takes 16 indexes, so 17 is the second UnCommon stone. The generated name is
  // checked here because the next step gives the stones their final names.
  EXPECT_EQ(fresh.stoneItems[17].stoneName, "UnCommon 2");
  fresh.SetupStoneDescription();
  fresh.GenerateValues();

  EXPECT_EQ(fresh.stoneItems[25].stoneName, "Circle Stone");
  EXPECT_EQ(fresh.stoneItems[26].stoneName, "Hearts Stone");
  EXPECT_EQ(fresh.stoneItems[47].buffInfos.size(), 1u);
  EXPECT_EQ(fresh.stoneItems[51].buffInfos.size(), 1u);
  const auto& legend = fresh.stoneItems[64 + 13].buffInfos;
  ASSERT_EQ(legend.size(), 2u);
  EXPECT_EQ(legend[0].buffType, StoneBuffType::UnitHealth);
  EXPECT_EQ(legend[0].baseValue.ToFloat(), 80);
  EXPECT_EQ(legend[1].buffType, StoneBuffType::BaseHealth);
  EXPECT_EQ(legend[1].baseValue.ToFloat(), 100);
}

}  // namespace
