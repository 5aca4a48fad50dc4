// Prints play time, battles, wins and runs of losses for each timeline and each age.
// CRYSTALFRONT_SEED plays with another seed, and CRYSTALFRONT_TIMELINES plays through that many
// timelines in the test of the later ones.

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/core/time.h"
#include "framework/views/ui_popup.h"
#include "framework/views/view_catalogue.h"
#include "lobby/navigation/ui_manager.h"
#include "lobby/tutorial/tutorial_data.h"
#include "platform/json/json_record.h"
#include "play/player/simple_player.h"
#include "play/test_knobs.h"
#include "support/game_test.h"

namespace {

constexpr double MINUTE = 60;  // seconds
constexpr double HOUR = 60 * MINUTE;
constexpr double FIRST_EVOLVE_LIMIT = 45 * MINUTE;
constexpr double TIMELINE_LIMIT = 10 * HOUR;
constexpr int MOST_LOSSES_IN_A_ROW = 15;
constexpr double SITTING = 15 * MINUTE;
constexpr int SITTINGS_PER_DAY = 2;

struct Record {
  double seconds = 0;
  int battles = 0;
  int wins = 0;
  int lossRun = 0;
  int longestLossRun = 0;

  void Count(const FightResult& result) {
    ++battles;
    wins += result.isWon;
    // Won, lost, lost, won, lost gives runs of 0, 1, 2, 0, 1 and a longest run of 2.
    lossRun = result.isWon ? 0 : lossRun + 1;
    longestLossRun = std::max(longestLossRun, lossRun);
  }
  // Rounds down, so 2 wins in 3 battles are 66 percent. Without battles it is 0, and nothing is
  // divided by zero.
  int WonPercent() const { return battles == 0 ? 0 : 100 * wins / battles; }
};

struct TimelineRecord {
  /// A run of losses goes on from one age to the next.
  Record whole;
  // Indexed by currentUnlockAge, which runs from 0 up to and including AGE_COUNT.
  std::array<Record, PlayerAgeInfo::AGE_COUNT + 1> ages;
};

// Plays the game for hours and keeps the books. PlayUntilTimeline alternates rounds and breaks,
// PlayRound files each round under the timeline and the age in which it began, and the tests
// compare these records with their limits.
class LongPlayThroughTest : public GameTest {
 protected:
  /// In sittings of a quarter of an hour, two a day, until it travels to that timeline.
  void PlayUntilTimeline(int timeline) {
    // Ten hours for each timeline still to go, so 30 hours from index 0 to index 3. Running out of
    // time ends the loop without an error; the tests check the timeline afterwards.
    const double limit = playTime + (timeline - Progress().currentTimeline) * TIMELINE_LIMIT;
    const auto isPlaying = [&] {
      return Progress().currentTimeline < timeline && playTime < limit;
    };
    while (isPlaying()) {
      ++sittings;
      while (isPlaying() && playTime < sittings * SITTING) PlayRound();
      // The break after sitting 1 lasts a minute and the one after sitting 2 a day. Sittings are
      // measured against the total play time: a round that ends at minute 17 leaves 13 minutes for
      // the second sitting, which is due to end at minute 30.
      TakeABreak(sittings % SITTINGS_PER_DAY == 0 ? DAY : MINUTE);
    }
  }

  void PlayRound() {
    const double start = Time::RealSinceStartup();
    const int timeline = Progress().currentTimeline;
    // Resized only here, before the references below are taken, since growing the vector can move
    // its records and leave references dangling.
    if (timeline >= static_cast<int>(timelines.size())) timelines.resize(timeline + 1);
    TimelineRecord& record = timelines[timeline];
    // The round stays with the age it began in, even if spending coins leads to the next one.
    Record& age = record.ages.at(Progress().currentUnlockAge);
    const FightResult result = player.FightCampaign();
    age.Count(result);
    record.whole.Count(result);
    player.CollectGifts();
    player.SummonStones();
    player.SpendCoins();
    if (mayEnterDungeon) VisitDungeon();
    const double seconds = Time::RealSinceStartup() - start;
    age.seconds += seconds;
    record.whole.seconds += seconds;
    playTime += seconds;
  }

  void VisitDungeon() {
    const std::vector<FightResult> results = player.FightDungeon();
    dungeon.insert(dungeon.end(), results.begin(), results.end());
    // Without a fight the next round tries again; after one, the dungeon has to wait for a break
    // of a day.
    mayEnterDungeon = results.empty();
  }

  void TakeABreak(double seconds) {
    // Restart has to bring back the same progress, coins and gems, so they are read on both sides
    // of it.
    const auto belongings = [] { return std::tuple(ToJson(Progress()), Coins(), Gems()); };
    const auto before = belongings();
    Restart(seconds);
    EXPECT_EQ(belongings(), before);
    // Or-ed, so that a short break does not take away a visit that is still open.
    mayEnterDungeon |= seconds >= DAY;
  }

  // The controls are tapped in the given order, so each must be reachable once the one before it
  // is tapped. Clearing the screen at the end lets the next visit start uncovered.
  void Visit(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) player.hands.Tap(control);
    player.hands.ClearScreen();
  }

  /// Where the simple player has no business.
  void TourTheLobby() {
    Visit({"UIManager.settingBtn", "SettingPopup.rateUsBtn"});
    Visit({"GamePlayScreen.boosterBtn", "BoosterVipUI.detailBtn"});
    OpenTab(UIManager::SHOP);
    Visit({"PlayerCurrencyView.gotoBtn#0"});
    OpenTab(UIManager::UPGRADES);
    Visit({"UnitUnlockItem.infoBtn#0"});
    Visit({"UpgradeScreen.tabs#1", "EvolveView.infoAge"});
    OpenTab(UIManager::STONES);
    Visit({"ItemStoneInfo"});
    Visit({"StoneScreen.rateInfoBtn"});
    Visit({"BuffStatView.infoBtn"});
    OpenTab(UIManager::HOME);
  }

  void TourTheBattle() {
    Visit({"GamePlayScreen.battleBtn", "GamePlayScreen.exitBattle", "ExitBattlePopup.yesBtn"});

    // Every other speed ad brings the offer to double it, and each lasts for many battles.
    constexpr int MOST_BATTLES = 500;
    // popupsSeen covers the whole play, so no battle is fought here if the offer came earlier.
    const auto wasOffered = [this] {
      return player.hands.popupsSeen.contains("DoubleGameSpeedPopup");
    };
    for (int battle = 0; battle < MOST_BATTLES && !wasOffered(); ++battle) {
      Visit({"GamePlayScreen.battleBtn", "GameSpeedButton.adsBtn"});
      Fight(player.hands);
    }
  }

  void PrintRecords() const {
    const auto print = [](std::string_view name, const Record& record) {
      fmt::print("{:>8}  {:7.0f}  {:7}  {:4}  {:4} %  {:3}\n", name, record.seconds / MINUTE,
                 record.battles, record.wins, record.WonPercent(), record.longestLossRun);
    };
    fmt::print("   age    minutes  battles  won  share  longest run of losses\n");
    // Both numbers are printed from 1: timelines[0].ages[2] shows as 1-3.
    for (int number = 1; const TimelineRecord& timeline : timelines) {
      for (int age = 1; const Record& record : timeline.ages) {
        print(fmt::format("{}-{}", number, age++), record);
      }
      print(fmt::format("{}", number++), timeline.whole);
    }
    fmt::print("{:>8}  {:7.0f}; {} of {} dungeon fights won\n", "all", playTime / MINUTE,
               std::ranges::count(dungeon, true, &FightResult::isWon), dungeon.size());
  }

  void ExpectEveryPopupAndTutorialSeen() {
    // These two need a network that is down, or a newer version on the server.
    std::set<std::string> popups = {"NoInternetPopup", "ForceUpdatePopup"};
    // merge moves the names out of the hands' own set, so this check has to come after
    // TourTheBattle, which reads that set.
    popups.merge(player.hands.popupsSeen);
    for (const PopupInfo& popup : UIPopupBase::GetPopupData().popups) {
      EXPECT_THAT(popups, testing::Contains(popup.typeName));
    }
    for (TutorialData& tutorial : AllTutorialData::GetInstance().tutorials) {
      EXPECT_TRUE(tutorial.IsComplete()) << tutorial.Key();
      for (const TutorialStep& step : tutorial.stepInfos) {
        EXPECT_THAT(player.hands.hintsSeen, testing::Contains(step.title));
      }
    }
  }

  SimplePlayer player{game};
  /// By timeline, from the first.
  std::vector<TimelineRecord> timelines;
  std::vector<FightResult> dungeon;
  double playTime = 0;  // seconds
  int sittings = 0;
  bool mayEnterDungeon = true;
};

TEST_F(LongPlayThroughTest, ANewPlayerReachesTheSecondTimelineAndSeesEverythingOnTheWay) {
  // Each restart adds one to the seed.
  game.options.seed = 1 + 1000 * TestSeed();
  StartAsNewPlayer();
  PlayUntilTimeline(1);
  PrintRecords();

  ASSERT_EQ(Progress().currentTimeline, 1);
  const TimelineRecord& first = timelines.front();
  EXPECT_LT(first.ages.front().seconds, FIRST_EVOLVE_LIMIT);
  for (const Record& age : first.ages) EXPECT_LE(age.longestLossRun, MOST_LOSSES_IN_A_ROW);
  ASSERT_FALSE(dungeon.empty());
  EXPECT_TRUE(dungeon.front().isWon);

  // Timed from the journey, so that the first age of the second timeline gets 45 minutes of its
  // own.
  const double travelTime = playTime;
  while (Progress().currentUnlockAge == 0 && playTime < travelTime + FIRST_EVOLVE_LIMIT)
    PlayRound();
  EXPECT_EQ(Progress().currentUnlockAge, 1) << "the second timeline can be played as well";

  TourTheLobby();
  TourTheBattle();
  ExpectEveryPopupAndTutorialSeen();
}

TEST_F(LongPlayThroughTest, EveryLaterTimelineStaysAFight) {
  constexpr double SHORTEST_AGE = 5 * MINUTE;
  constexpr double SHORTEST_TIMELINE = 45 * MINUTE;
  constexpr double LONGEST_TIMELINE = 90 * MINUTE;
  constexpr int FEWEST_WON = 50;  // percent
  constexpr int MOST_WON = 70;
  constexpr double FIRST_TIMELINE_SHORTEST = 55 * MINUTE;
  constexpr int FIRST_TIMELINE_MOST_WON = 72;
  // The sixth plays the first timeline's record again; from there on a timeline need only end.
  constexpr int LAST_MEASURED_TIMELINE = 5;
  const int timelineCount = Knob("CRYSTALFRONT_TIMELINES", 3);
  // Test seed 3 starts at 3002 and test seed 4 at 4002, so their restarts share no seed until 1000
  // of them have passed.
  game.options.seed = 2 + 1000 * TestSeed();
  StartAsNewPlayer();
  PlayUntilTimeline(timelineCount);
  PrintRecords();

  // Stops here if the time ran out, before the loop below reads records that may not exist.
  ASSERT_EQ(Progress().currentTimeline, timelineCount);
  const Record& first = timelines.front().whole;
  EXPECT_GE(first.seconds, FIRST_TIMELINE_SHORTEST);
  EXPECT_LE(first.seconds, LONGEST_TIMELINE);
  EXPECT_LE(first.WonPercent(), FIRST_TIMELINE_MOST_WON);
  // The first timeline has its own limits above. With 3 timelines, indices 1 and 2 are measured;
  // with 7 the loop stops after index 4, the fifth timeline.
  for (int timeline = 1; timeline < std::min(timelineCount, LAST_MEASURED_TIMELINE); ++timeline) {
    SCOPED_TRACE(fmt::format("timeline {}", timeline + 1));
    const Record& whole = timelines.at(timeline).whole;
    EXPECT_GE(whole.seconds, SHORTEST_TIMELINE);
    EXPECT_LE(whole.seconds, LONGEST_TIMELINE);
    EXPECT_GE(whole.WonPercent(), FEWEST_WON);
    EXPECT_LE(whole.WonPercent(), MOST_WON);
    EXPECT_LE(whole.longestLossRun, MOST_LOSSES_IN_A_ROW);
    for (const Record& age : timelines.at(timeline).ages) {
      EXPECT_GT(age.battles, 0) << "no age is skipped";
      EXPECT_GE(age.seconds, SHORTEST_AGE);
    }
  }
}

}  // namespace
