/*
 * Runs the daily quest chain in a started game: the tests install a known chain, dispatch the
 * battle and ad signals that the quests listen to, and compare the widget's text and the gems. The
 * chain lives in the DailyQuestData singleton and in the stored record "dqk", so many tests
 * restart the game to see what was really saved. Within a chain, a quest has to reach its target
 * before a claim pays and moves on to the next one.
 */
#include <set>

#include "battle/units/base_character.h"
#include "framework/signals/game_signal.h"
#include "framework/storage/local_storage_utils.h"
#include "lobby/quests/daily_quest_data.h"
#include "model/ages/genesis_data.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

// The order is the catalogue's: each value is the id used in chains, in RewardOf and in the stored
// record, where FOOD appears as "questId":2. Inserting a value in the middle would shift every id
// after it.
enum Quest { ENEMIES, COINS, FOOD, ANY_UNIT, MELEE, RANGER, RIDER, ADS };

class DailyQuestTest : public GameTest {
 protected:
  static DailyQuestData& Quests() { return DailyQuestData::GetInstance(); }
  static int RewardOf(int quest) { return Quests().dailyQuests.at(quest)->reward; }

  // Targets depend on the age: defeating enemies asks for 14 at age 0 and 19 at age 5. Tests that
  // spell out a target therefore rely on the default age.
  void StartWithChain(const std::vector<int>& chain, int age = 0) {
    StartAsVeteran([&] {
      Progress().currentUnlockAge = age;
      Quests().PlayerQuestInfo() = PlayerQuestInfo::CreateNew(chain);
    });
  }

  // A real description has two lines, task and progress, so the fallback word can't be mistaken
  // for one.
  std::string Shown() { return game.TextOf("DailyQuestUI.questDescriptionTxt").value_or("hidden"); }

  static void ProduceFood(int count) {
    for (int i = 0; i < count; ++i) GameSignal::Battle().OnProduceFood.Dispatch();
  }

  static void SpawnUnit(TierType tier) {
    GameSignal::Battle().OnSpawnUnit.Dispatch(GenesisUnit{.unitTier = tier});
  }

  // Jumps to the target without any events. It dereferences the current quest, so the chain must
  // not be finished, and it doesn't claim: the callers do that next.
  static void CompleteQuest() {
    BaseDailyQuest& quest = *Quests().CurrentQuest();
    quest.currentProgress = quest.valueToComplete;
    quest.Save();
  }

  /// What the widget reads for each quest of the catalogue.
  std::vector<std::string> AllTextsAt(int age) {
    StartWithChain({ENEMIES, COINS, FOOD, ANY_UNIT, MELEE, RANGER, RIDER, ADS}, age);
    std::vector<std::string> texts;
    // Only the claim moves the chain on, and after the eighth one CurrentQuest is null and ends
    // the loop. Without the claim the first quest would be read forever.
    while (Quests().CurrentQuest()) {
      texts.push_back(Shown());
      CompleteQuest();
      Quests().ClaimQuest();
    }
    return texts;
  }
};

TEST_F(DailyQuestTest, AChainHasFiveDifferentQuestsWithTheHardOnesLast) {
  game.Start();
  std::set<std::vector<int>> endings;
  std::set<int> firsts;
  // The two sets below must hold exactly the possible outcomes, so there have to be enough draws
  // for each outcome to turn up.
  for (int draw = 0; draw < 200; ++draw) {
    const std::vector<int> chain = DailyQuestData::GenerateQuestForDay();
    ASSERT_EQ(chain.size(), 5u);
    EXPECT_EQ(std::set(chain.begin(), chain.end()).size(), 5u);
    EXPECT_THAT(chain, testing::Contains(0));
    // Keeps the part of the chain from its first hard id (6 or 7) on. The chain 3, 0, 5, 1, 6 adds
    // {6}, and one without a hard id adds an empty ending. A hard quest followed by an easy one,
    // or 7 without 6, would add a fourth ending and fail.
    endings.emplace(std::ranges::find_if(chain, [](int id) { return id >= 6; }), chain.end());
    firsts.insert(chain.front());
  }
  EXPECT_THAT(endings, ElementsAre(ElementsAre(), ElementsAre(6), ElementsAre(6, 7)));
  EXPECT_THAT(firsts, ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(DailyQuestTest, EachQuestNamesItsTaskAndTarget) {
  EXPECT_THAT(AllTextsAt(0),
              ElementsAre("Defeat enemies\n0/14", "Collect Coin\n0/128", "Produce Food\n0/52",
                          "Spawn Units\n0/11", "Spawn Tier 1 Unit\n0/16", "Spawn Tier 2 Unit\n0/11",
                          "Spawn Tier 3 Unit\n0/4", "Watch Ads\n0/5"));
}

TEST_F(DailyQuestTest, TargetsGrowWithTheAge) {
  // Compared with age 0, the enemy and unit targets rise by 5, food by 10 and coins from 128 to
  // 4.1K, while the ads stay at 5.
  EXPECT_THAT(AllTextsAt(5),
              ElementsAre("Defeat enemies\n0/19", "Collect Coin\n0/4.1K", "Produce Food\n0/62",
                          "Spawn Units\n0/16", "Spawn Tier 1 Unit\n0/21", "Spawn Tier 2 Unit\n0/16",
                          "Spawn Tier 3 Unit\n0/9", "Watch Ads\n0/5"));
}

TEST_F(DailyQuestTest, OnlyTheCurrentQuestCountsAndOnlyItsOwnEvents) {
  StartWithChain({RANGER, ANY_UNIT, ADS, COINS});
  for (const char* expected :
       {"Spawn Tier 2 Unit\n1/11", "Spawn Units\n3/11", "Watch Ads\n1/5", "Collect Coin\n30/128"}) {
    // The current quest already listens, so this second registration must not make it count twice:
    // the first round would show 2/11 instead of 1/11.
    Quests().CurrentQuest()->RegisterHandler();
    // Every round sends the same mix: three spawns, two foods, one ad and 30 coins. The coin quest
    // comes fourth and still shows 30, not 120, because the earlier rounds passed before its turn.
    for (const auto tier : {TierType::Melee, TierType::Ranger, TierType::Rider}) SpawnUnit(tier);
    ProduceFood(2);
    GameSignal::Ads().OnWatchRewardAdsComplete.Dispatch();
    GameSignal::Battle().OnCollectCoinFromUnit.Dispatch(KRNumber(30));

    EXPECT_EQ(Shown(), expected);
    CompleteQuest();
    Quests().ClaimQuest();
  }
}

TEST_F(DailyQuestTest, ABattleCountsFallenEnemiesButNotThePlayersOwnLosses) {
  StartWithChain({ENEMIES});
  Progress().currentPhaseType = PhaseType::Phase_3;  // long enough for losses on both sides
  Progress().Save();
  Restart();
  std::map<TeamId, int> fallen;
  GameSignal::Battle().OnCharacterDie.AddListener(
      this, [&](BaseCharacter& unit) { ++fallen[unit.teamId]; });

  Tap("GamePlayScreen.battleBtn");
  // The map's size is the number of teams with a loss, not of deaths, so the battle runs until
  // both sides have lost someone, for at most 120 waits of one second.
  for (int second = 0; second < 120 && fallen.size() < 2; ++second) {
    if (game.CanTap("UnitSpawnItemUI.spawnBtn#0")) game.Tap("UnitSpawnItemUI.spawnBtn#0");
    game.Wait(1);
  }
  ASSERT_EQ(fallen.size(), 2u);
  EXPECT_EQ(Shown(), "hidden");
  // The listener writes to a local map, so it must be gone before the test ends.
  GameSignal::Battle().OnCharacterDie.RemoveListeners(this);

  Restart();
  // Had the player's own losses counted too, the number would be higher than the enemy's tally.
  EXPECT_EQ(Shown(), fmt::format("Defeat enemies\n{}/14", fallen[TeamId::Enemy]));
}

TEST_F(DailyQuestTest, AQuestPaysOnceWhenItsTargetIsReachedAndStopsCountingThere) {
  StartWithChain({COINS, FOOD});
  GameSignal::Battle().OnCollectCoinFromUnit.Dispatch(KRNumber(120));
  Tap("DailyQuestUI.questBtn");
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(game.Shows("Claim"));

  GameSignal::Battle().OnCollectCoinFromUnit.Dispatch(KRNumber(30));
  // The first 30 lifts the count from 120 to 150, past the target of 128 and without being cut to
  // it. The second is ignored, or the widget would show 180.
  GameSignal::Battle().OnCollectCoinFromUnit.Dispatch(KRNumber(30));
  EXPECT_EQ(Shown(), "Collect Coin\n150/128");
  EXPECT_TRUE(game.Shows("Claim"));

  game.Tap("DailyQuestUI.questBtn");
  // The second tap must neither pay again nor touch the food quest that has moved up.
  game.Tap("DailyQuestUI.questBtn");
  Restart();
  EXPECT_EQ(Gems(), RewardOf(COINS));
  EXPECT_EQ(Shown(), "Produce Food\n0/52");
}

TEST_F(DailyQuestTest, TheLastClaimHidesTheWidgetUntilTomorrowAndCannotBeRepeated) {
  StartWithChain({FOOD});
  ProduceFood(52);
  Tap("DailyQuestUI.questBtn");
  // A further claim with the chain used up must leave the gems at one reward.
  Quests().ClaimQuest();
  EXPECT_EQ(Gems(), RewardOf(FOOD));
  EXPECT_EQ(Shown(), "hidden");

  Restart();
  EXPECT_EQ(Shown(), "hidden");

  Restart(DAY);
  // The new chain is drawn at random, so only its zero progress can be checked, not which quest it
  // starts with.
  EXPECT_THAT(Shown(), testing::HasSubstr("\n0/"));
  EXPECT_EQ(Gems(), RewardOf(FOOD));
}

TEST_F(DailyQuestTest, ANewDayDropsTheChainEvenIfItsFirstRunNeverReachesTheLobby) {
  StartWithChain({FOOD});
  ProduceFood(7);
  // Pins the stored format in full: the position in the chain, the progress as a number with a
  // decimal part, and the chain itself.
  EXPECT_EQ(LocalStorageUtils::FindString("dqk"),
            R"({"questId":2,"currentQuestProgressIndex":0,"currentProgress":)"
            R"({"currentValue":7.0,"hsIndex":0},"isRewarded":false,"dailyQuests":[2]})");

  game.Restart(DAY);
  Restart();
  EXPECT_EQ(Quests().PlayerQuestInfo().dailyQuests.size(), 5u);
  EXPECT_THAT(Shown(), testing::HasSubstr("\n0/"));
}

TEST_F(DailyQuestTest, ARecordThatIsDamagedOrNamesUnknownQuestsIsSetAsideForANewChain) {
  StartAsVeteran();
  // In turn: text that isn't JSON, an object without a chain, an id one past the last (ADS is 7),
  // a negative id, and a negative position in the chain. Each text must survive unchanged under
  // "dqk.damaged" while a full chain of five takes its place.
  for (const char* stored :
       {"{broken", "{}", R"({"questId":8,"dailyQuests":[1]})", R"({"dailyQuests":[0,-1]})",
        R"({"currentQuestProgressIndex":-2,"dailyQuests":[0]})"}) {
    SCOPED_TRACE(stored);
    LocalStorageUtils::SetString("dqk", stored);
    Restart();
    EXPECT_EQ(Quests().PlayerQuestInfo().dailyQuests.size(), 5u);
    EXPECT_THAT(Shown(), testing::HasSubstr("\n0/"));
    EXPECT_EQ(LocalStorageUtils::FindString("dqk.damaged"), stored);
  }
}

}  // namespace
