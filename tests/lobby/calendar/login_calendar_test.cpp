/*
 * Moves the clock from day to day by restarting the game and checks what the login calendar pays
 * out, keeps and resets. Restart arguments are the time that passes while the game is closed. Days
 * pay gems and chests give stones, and each claim must survive a restart without paying twice. The
 * last tests write the stored record directly to check how incomplete or damaged data is read.
 */
#include "battle/lobby_link.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_manager.h"
#include "framework/storage/local_storage_utils.h"
#include "lobby/calendar/daily_reward_data.h"
#include "model/stones/stone_data.h"
#include "support/game_test.h"

namespace {

class LoginCalendarTest : public GameTest {
 protected:
  static DailyRewardData& Calendar() { return DailyRewardData::GetInstance(); }

  // Expected gems are added up from the calendar's own data, so the tests hold when the amounts
  // change.
  static int GemsOfFirst(int days) {
    int gems = 0;
    for (int day = 0; day < days; ++day) gems += Calendar().GetDailyRewardInfo(0, day).rewardCount;
    return gems;
  }

  void OpenCalendar() { Tap("GamePlayScreen.dailyRewardBtn"); }
  // Days are counted from 1 as players see them, while rows start at 0: day 1 taps row 0.
  void TapDay(int day) { game.Tap(fmt::format("DailyRewardItem.claimBtn#{}", day - 1)); }
  void TapChest(int index) { Tap(fmt::format("DailyLoginTimesRewardItem.claimBtn#{}", index)); }

  void ComeBackDaily(int days) {
    // Every round is one start on a new day; only the last one goes on to the lobby.
    for (int day = 0; day < days; ++day) game.Restart(DAY);
    ReachLobby();
  }

  static bool IsDotLit() {
    return Scenes::ActiveRoot().Find("GamePlayScreen.notifyDailyRewardGo")->IsActiveInHierarchy();
  }

  /// A stone's first copy is its first level.
  static int CopiesOf(StoneRarityType rarity) {
    int copies = 0;
    for (const StoneItem& stone : StoneData::GetInstance().stoneItems) {
      if (stone.rarityType == rarity) {
        // A stone at level 1 with two spare copies therefore counts as three.
        copies += stone.PlayerInfo().currentLevel + stone.PlayerInfo().currentAmount;
      }
    }
    return copies;
  }
};

TEST_F(LoginCalendarTest, TheCalendarAppearsWithItsFeature) {
  StartAsNewPlayer();
  EXPECT_FALSE(game.CanTap("GamePlayScreen.dailyRewardBtn"));
  PlayerModel::PlayerBattleCount().SetValue(4);
  OpenCalendar();
  EXPECT_TRUE(IsOpen("DailyRewardPopup"));
}

TEST_F(LoginCalendarTest, TheCalendarClicksAsItOpens) {
  StartAsVeteran();
  const auto isClicking = [] {
    const auto sources = AudioManager::Instance().GetNode().GetAll<AudioSource>();
    return std::ranges::any_of(sources, [](const AudioSource* source) {
      return source->IsPlaying() && source->clip.Name() == "button_click";
    });
  };
  // Without silence beforehand, the check below could pass on an earlier click.
  ASSERT_FALSE(isClicking());
  // Opened through the link and not by a tap, so the sound can't come from a button being pressed.
  LobbyLink::Current().openDailyRewardPopup();
  EXPECT_TRUE(game.WaitUntil(isClicking, 0.2));
  EXPECT_TRUE(IsOpen("DailyRewardPopup"));
}

TEST_F(LoginCalendarTest, OnTheFirstDayOnlyThatDayPaysAndOnlyOnce) {
  StartAsVeteran();
  EXPECT_TRUE(IsDotLit());
  OpenCalendar();
  // Neither the second day nor the first chest is due yet, so both taps must give nothing.
  TapDay(2);
  TapChest(0);
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(IsOpen("GachaResultPopup"));

  TapDay(1);
  TapDay(1);
  Tap("DailyRewardPopup.okBtn");
  EXPECT_FALSE(IsOpen("DailyRewardPopup"));
  EXPECT_FALSE(IsDotLit());
  EXPECT_THAT(Events("daily_claim_day_reward"), testing::ElementsAre(Json{{"level", "0"}}));

  Restart();
  EXPECT_FALSE(IsDotLit());
  OpenCalendar();
  TapDay(1);
  TapDay(2);
  // Calls the model directly, where a day already claimed must be refused even without the button
  // in the way.
  Calendar().ClaimReward(0, 0);
  EXPECT_EQ(Gems(), GemsOfFirst(1));
}

TEST_F(LoginCalendarTest, EachDayWithAStartCountsOnceAndItsGemsWait) {
  StartAsVeteran();
  game.Restart(DAY);  // left before the lobby
  game.Restart();
  // Three starts count: the first, the one a day later and this one. The restart on the same day
  // adds nothing, and the days skipped here aren't made up for.
  Restart(3 * DAY);

  OpenCalendar();
  for (int day = 1; day <= 7; ++day) TapDay(day);
  EXPECT_EQ(Gems(), GemsOfFirst(3));
  EXPECT_TRUE(IsDotLit()) << "the first chest is still there";
}

TEST_F(LoginCalendarTest, AChestGivesItsStonesOnceEvenIfTheGameEndsBeforeTheyAreShown) {
  StartAsVeteran();
  ComeBackDaily(2);
  OpenCalendar();
  // The restart follows at once, so the stones must be saved when the chest is claimed and not
  // when they are revealed.
  game.Tap("DailyLoginTimesRewardItem.claimBtn#0");
  Restart();
  EXPECT_EQ(CopiesOf(StoneRarityType::UnCommon), 3);

  OpenCalendar();
  TapChest(0);
  // The second chest isn't due after three logins, so no rare stones may appear.
  TapChest(1);
  EXPECT_EQ(CopiesOf(StoneRarityType::UnCommon), 3);
  EXPECT_EQ(CopiesOf(StoneRarityType::Rare), 0);
}

TEST_F(LoginCalendarTest, AChestRevealsItsStonesOverTheCalendar) {
  StartAsVeteran();
  ComeBackDaily(4);
  OpenCalendar();
  TapChest(1);
  EXPECT_TRUE(IsOpen("GachaResultPopup"));
  EXPECT_EQ(CopiesOf(StoneRarityType::Rare), 2);
  EXPECT_THAT(Events("daily_claim_progress_reward"), testing::ElementsAre(Json{{"level", "1"}}));

  game.Wait(5);
  Tap("GachaResultPopup.outCloseBtn");
  Tap("DailyRewardPopup.closeBtn");
  EXPECT_FALSE(IsOpen("DailyRewardPopup"));
}

TEST_F(LoginCalendarTest, TheDayAfterTheSeventhBeginsANewCycle) {
  StartAsVeteran();
  // Six further days make this the seventh login, when the last day and the third chest are both
  // due.
  ComeBackDaily(6);
  OpenCalendar();
  for (int day = 1; day <= 7; ++day) TapDay(day);
  Calendar().ClaimLoginTimeReward(2);
  EXPECT_EQ(Gems(), GemsOfFirst(7));

  Restart();
  // A restart on the same day keeps the finished cycle and its claimed flags; only the next day
  // clears them.
  EXPECT_EQ(Calendar().LoginTime(), 7);
  EXPECT_TRUE(Calendar().GetLoginTimeInfo(2).rewardInfo.isRewarded);

  Restart(DAY);
  EXPECT_EQ(Calendar().LoginTime(), 1);
  EXPECT_TRUE(Calendar().IsCanRewardInDay(0, 0));
  EXPECT_FALSE(Calendar().GetLoginTimeInfo(2).rewardInfo.isRewarded);
}

TEST_F(LoginCalendarTest, ACycleExpiresFourteenSecondsAfterItsFourteenthDay) {
  game.Start();
  // The whole span is one absence, so it adds a single login to the first. The cycle is still
  // alive at this moment, and one second more replaces it with a new one.
  game.Restart(14 * DAY + 14);
  EXPECT_EQ(Calendar().LoginTime(), 2);
  game.Restart(1);
  EXPECT_EQ(Calendar().LoginTime(), 1);
}

TEST_F(LoginCalendarTest, FlagsThatTheRecordLacksReadAsUnclaimed) {
  game.Start();
  LocalStorageUtils::SetString(
      "LoginEvent",
      R"({"loginCount":3,"timeEndEvent":4000000000,"dailyRewards":[true],"loginTimes":[]})");
  game.Restart();
  // Claiming the third day writes the record back with every flag: seven days and three chests,
  // where those missing before are now false.
  Calendar().ClaimReward(0, 2);
  EXPECT_EQ(LocalStorageUtils::FindString("LoginEvent"),
            R"({"loginCount":3,"timeEndEvent":4000000000,)"
            R"("dailyRewards":[true,false,true,false,false,false,false],)"
            R"("loginTimes":[false,false,false]})");
}

TEST_F(LoginCalendarTest, ADamagedRecordIsSetAsideForANewCycle) {
  game.Start();
  // The three records fail in different ways: the first can't be parsed, the second has a negative
  // count, and the third has more logins than the seven days of a cycle.
  for (const char* stored : {"[1,", R"({"loginCount":-4,"timeEndEvent":4000000000})",
                             R"({"loginCount":8,"timeEndEvent":4000000000})"}) {
    LocalStorageUtils::SetString("LoginEvent", stored);
    game.Restart();
    EXPECT_EQ(Calendar().LoginTime(), 1);
    EXPECT_EQ(LocalStorageUtils::FindString("LoginEvent.damaged"), stored);
  }
}

}  // namespace
