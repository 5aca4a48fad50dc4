// Prints play time and battles per age. CRYSTALFRONT_SEED plays with another seed.

#include <fmt/format.h>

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

struct AgeRecord {
  double seconds = 0;
  int battles = 0;
  int wins = 0;
  int lossRun = 0;
  int longestLossRun = 0;

  void Count(const FightResult& result) {
    ++battles;
    wins += result.isWon;
    lossRun = result.isWon ? 0 : lossRun + 1;
    longestLossRun = std::max(longestLossRun, lossRun);
  }
};

class LongPlayThroughTest : public GameTest {
 protected:
  void PlayFirstTimeline() {
    for (int sitting = 1; Progress().currentTimeline == 0 && playTime < TIMELINE_LIMIT; ++sitting) {
      while (Progress().currentTimeline == 0 && playTime < sitting * SITTING) PlayRound();
      TakeABreak(sitting % SITTINGS_PER_DAY == 0 ? DAY : MINUTE);
    }
  }

  void PlayRound() {
    const double start = Time::RealSinceStartup();
    AgeRecord& age = ages.at(Progress().currentUnlockAge);
    const FightResult result = player.FightCampaign();
    age.Count(result);
    player.CollectGifts();
    player.SummonStones();
    player.SpendCoins();
    if (mayEnterDungeon) VisitDungeon();
    age.seconds += Time::RealSinceStartup() - start;
    playTime += Time::RealSinceStartup() - start;
  }

  void VisitDungeon() {
    const std::vector<FightResult> results = player.FightDungeon();
    dungeon.insert(dungeon.end(), results.begin(), results.end());
    mayEnterDungeon = results.empty();
  }

  void TakeABreak(double seconds) {
    const auto belongings = [] { return std::tuple(ToJson(Progress()), Coins(), Gems()); };
    const auto before = belongings();
    Restart(seconds);
    EXPECT_EQ(belongings(), before);
    mayEnterDungeon |= seconds >= DAY;
  }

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
    const auto wasOffered = [this] {
      return player.hands.popupsSeen.contains("DoubleGameSpeedPopup");
    };
    for (int battle = 0; battle < MOST_BATTLES && !wasOffered(); ++battle) {
      Visit({"GamePlayScreen.battleBtn", "GameSpeedButton.adsBtn"});
      Fight(player.hands);
    }
  }

  void PrintRecords() const {
    fmt::print("age  minutes  battles  won  longest run of losses\n");
    for (int number = 1; const AgeRecord& age : ages) {
      fmt::print("{:3}  {:7.0f}  {:7}  {:3}  {:3}\n", number++, age.seconds / MINUTE, age.battles,
                 age.wins, age.longestLossRun);
    }
    fmt::print("all  {:7.0f}; {} of {} dungeon fights won\n", playTime / MINUTE,
               std::ranges::count(dungeon, true, &FightResult::isWon), dungeon.size());
  }

  void ExpectEveryPopupAndTutorialSeen() {
    // These two need a network that is down, or a newer version on the server.
    std::set<std::string> popups = {"NoInternetPopup", "ForceUpdatePopup"};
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
  std::array<AgeRecord, PlayerAgeInfo::AGE_COUNT + 1> ages;
  std::vector<FightResult> dungeon;
  double playTime = 0;  // seconds
  bool mayEnterDungeon = true;
};

TEST_F(LongPlayThroughTest, ANewPlayerReachesTheSecondTimelineAndSeesEverythingOnTheWay) {
  // Each restart adds one to the seed.
  game.options.seed = 1 + 1000 * TestSeed();
  StartAsNewPlayer();
  PlayFirstTimeline();
  PrintRecords();

  ASSERT_EQ(Progress().currentTimeline, 1);
  EXPECT_LT(ages.front().seconds, FIRST_EVOLVE_LIMIT);
  for (const AgeRecord& age : ages) EXPECT_LE(age.longestLossRun, MOST_LOSSES_IN_A_ROW);
  ASSERT_FALSE(dungeon.empty());
  EXPECT_TRUE(dungeon.front().isWon);

  const double travelTime = playTime;
  while (Progress().currentUnlockAge == 0 && playTime < travelTime + FIRST_EVOLVE_LIMIT)
    PlayRound();
  EXPECT_EQ(Progress().currentUnlockAge, 1) << "the second timeline can be played as well";

  TourTheLobby();
  TourTheBattle();
  ExpectEveryPopupAndTutorialSeen();
}

}  // namespace
