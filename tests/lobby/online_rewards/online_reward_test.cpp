/*
 * Follows the reward for time spent online, from the counted second through the claim to the saved
 * record and the next day. Tests place the counter just below a mark, let the game count across
 * it, then read the button's caption, the popup, the gems and the stored text. Claims must hold
 * over restarts, and the count may grow only while the game is actually running.
 */
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "framework/storage/local_storage_utils.h"
#include "lobby/loading/start_up.h"
#include "lobby/online_rewards/online_reward_data.h"
#include "lobby/online_rewards/online_reward_popup.h"
#include "support/game_test.h"

namespace {

constexpr int MINUTE = 60;

class OnlineRewardTest : public GameTest {
 protected:
  static int Seconds() {
    return OnlineRewardData::GetInstance().PlayerOnlineReward().currentOnlineSecond;
  }

  static int GemsOfFirst(int steps) {
    const std::vector<OnlineStep>& all = OnlineRewardData::GetInstance().OnlineSteps();
    int gems = 0;
    // Adds up the rewards from the data, so the expected gems follow the configured steps; one
    // step means only step 0.
    for (int step = 0; step < steps; ++step) gems += all.at(step).gemReward;
    return gems;
  }

  /// Lets the counter itself count the last second.
  void CountTo(int seconds) {
    StartUp::Instance().SetOnlineTime(seconds - 1);
    game.WaitUntil([&] { return Seconds() == seconds; });
  }

  std::string Caption() {
    // "gone" stands for a button that is not shown, which keeps it apart from any real caption.
    return game.TextOf("OnlineRewardButton.timeCounterTxt").value_or("gone");
  }
  void TapStep(int index) { game.Tap(fmt::format("OnlineRewardItem.claimBtn#{}", index)); }

  static bool IsDotLit() {
    return Scenes::ActiveRoot().Find("OnlineRewardButton.notifyGo")->IsActiveInHierarchy();
  }
};

TEST_F(OnlineRewardTest, TimeCountsWhileTheFeatureIsStillLocked) {
  StartAsNewPlayer();
  EXPECT_EQ(Caption(), "gone");
  game.Wait(60);
  PlayerModel::PlayerBattleCount().SetValue(7);
  // The minute before the unlock counts: 05:00 for the first step less 60 seconds is 04:00.
  EXPECT_EQ(Caption(), "04:00");
}

TEST_F(OnlineRewardTest, NoTimeCountsWhileTheGameStandsStillOrIsAway) {
  StartAsVeteran();
  CountTo(10);
  // A stopped time scale, a pause and a closed game must each add nothing.
  Time::SetScale(0);
  game.Wait(5);
  Time::SetScale(1);
  game.Pause();
  game.Wait(600);
  game.Resume();
  // Lets frames run after the return, but for less than a second, so a changed count could only
  // come from the time away.
  game.Wait(0.5);
  EXPECT_EQ(Seconds(), 10);

  Restart(600);
  EXPECT_EQ(Seconds(), 10);
}

TEST_F(OnlineRewardTest, AStepPaysOnceFromTheSecondItIsReached) {
  StartAsVeteran();
  Tap("OnlineRewardButton.onlineBtn");
  // One second before the first mark: the claim pays nothing and the popup shows 00:01 left.
  CountTo(5 * MINUTE - 1);
  TapStep(0);
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(IsDotLit());
  EXPECT_EQ(game.TextOf("OnlineRewardPopup.timeCountTxt"), "Time is Gem 00:01");

  CountTo(5 * MINUTE);
  EXPECT_TRUE(IsDotLit());
  // The caption has moved on to the second step at 10 minutes, again 5 minutes away.
  EXPECT_EQ(Caption(), "05:00");
  TapStep(0);
  // A repeated claim and one for a step not yet reached must both be ignored; a single event is
  // recorded.
  TapStep(0);
  TapStep(1);
  EXPECT_FALSE(IsDotLit());
  EXPECT_THAT(Events("online_reward_claim"), testing::ElementsAre(Json{{"level", "0"}}));

  Restart();
  Tap("OnlineRewardButton.onlineBtn");
  TapStep(0);
  // Claims past the popup, straight at the data, which must refuse a paid step by itself.
  OnlineRewardData::GetInstance().ClaimReward(0);
  EXPECT_EQ(Gems(), GemsOfFirst(1));
}

TEST_F(OnlineRewardTest, TheBarMovesEvenlyFromMarkToMark) {
  StartAsVeteran();
  Tap("OnlineRewardButton.onlineBtn");
  OnlineRewardPopup& popup = *OnlineRewardPopup::GetView();
  // Fixed marks make the sums simple. Minute 6 is a fifth of the way from 5 to 10: 0.1 + 0.2 / 5 =
  // 0.14. Minute 25 is halfway from 20 to 30: 0.7 + 0.1 = 0.8.
  popup.progressSteps = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
  for (const auto& [minutes, fill] :
       {std::pair{1, 0.02f}, {5, 0.1f}, {6, 0.14f}, {25, 0.8f}, {30, 0.9f}}) {
    CountTo(minutes * MINUTE);
    EXPECT_NEAR(popup.progressIm->FillAmount(), fill, 1e-5f) << minutes;
  }
}

TEST_F(OnlineRewardTest, TheCounterStopsAtTheLastStepAndTheButtonLeavesWithTheLastClaim) {
  StartAsVeteran();
  CountTo(30 * MINUTE);
  // Time goes on past the last mark, before and after a restart, and the count must stay at 1800
  // seconds.
  game.Wait(3);
  Restart();
  game.Wait(3);
  EXPECT_EQ(Seconds(), 30 * MINUTE);
  EXPECT_EQ(Caption(), "Completed");

  Tap("OnlineRewardButton.onlineBtn");
  // Steps may be claimed in any order, and the record below lists them in the order of the claims.
  for (const int step : {4, 0, 2, 1, 3}) TapStep(step);
  Tap("OnlineRewardPopup.closeBtn");
  EXPECT_EQ(Gems(), GemsOfFirst(5));
  EXPECT_EQ(Caption(), "gone");
  EXPECT_EQ(LocalStorageUtils::FindString("p_o_r"),
            R"({"currentOnlineSecond":1800,"claimedRewards":[4,0,2,1,3]})");

  Restart();
  EXPECT_EQ(Caption(), "gone");
  game.Restart(DAY);  // left before the lobby
  // The new day began in a run that ended early. The fresh count must still appear here, so that
  // short run may not use up the daily reset.
  Restart();
  EXPECT_EQ(Caption(), "05:00");
}

TEST_F(OnlineRewardTest, ADamagedRecordIsSetAsideForAnEmptyOne) {
  StartAsVeteran();
  // Broken text and a readable record with a negative time are treated alike: the count starts
  // over and the old text is kept under a second key.
  for (const char* stored : {"nonsense", R"({"currentOnlineSecond":-90})"}) {
    LocalStorageUtils::SetString("p_o_r", stored);
    Restart();
    EXPECT_EQ(Caption(), "05:00");
    EXPECT_EQ(LocalStorageUtils::FindString("p_o_r.damaged"), stored);
  }
}

}  // namespace
