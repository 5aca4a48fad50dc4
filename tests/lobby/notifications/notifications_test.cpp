/*
 * Checks which reminders are handed to the notification service, when they fire, and when the
 * lobby's tabs show their dots. The recorded calls are turned into short schedule lines that tests
 * compare with fixed dates, so the clock is set before the game starts. Each run has its own
 * record, which is why counts after a restart cover only that run. The dot tests change coins,
 * gems and progress and read the tab at once or after a frame.
 */
#include "framework/widgets/custom_select_button.h"
#include "lobby/navigation/ui_manager.h"
#include "local/local_notifications.h"
#include "model/ages/timeline_data.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class NotificationsTest : public GameTest {
 protected:
  std::vector<Json> Calls(std::string_view name) const {
    std::vector<Json> calls;
    // Keeps the order of the calls, which the schedule comparison and the use of the last call
    // below rely on.
    for (const Json& line : game.Outbox("notifications")) {
      if (line.at("name") == name) calls.push_back(line.at("params"));
    }
    return calls;
  }

  /// Channel, first time, and hours between repeats.
  std::vector<std::string> Schedule() const {
    std::vector<std::string> lines;
    for (const Json& sent : Calls("send")) {
      lines.push_back(fmt::format("{} {} {}", sent["channel"].get<std::string>(),
                                  sent["fireTime"].get<std::string>(),
                                  sent["repeatHours"].get<int>()));
    }
    return lines;
  }

  void StartAt(std::string_view time) {
    // The start time has to be in the options before the game starts, because scheduling happens
    // during the start.
    game.options.unixMillis = ParseUtcTime(time);
    StartAsNewPlayer();
  }

  static bool HasDot(UIManager::Tab tab) {
    const Node& button = UIManager::Instance().tabs.at(tab).btn->GetNode();
    // Asks about the whole chain of parents, so a dot inside a hidden parent counts as dark.
    return button.Find("NotifyHandler.notifyGo")->IsActiveInHierarchy();
  }
};

TEST_F(NotificationsTest, FirstStartSchedulesAllAndLaterOnesOnlyMoveTheComeBackReminder) {
  StartAt("2030-01-09T10:00:00Z");  // a Wednesday
  // Six weekend channels, one for weekdays and one for the come-back reminder.
  EXPECT_THAT(Calls("registerChannel"), SizeIs(8));
  ASSERT_THAT(
      Schedule(),
      ElementsAre("weekend_0_0 2030-01-12 08:00 168", "weekend_0_1 2030-01-12 12:00 168",
                  "weekend_0_2 2030-01-12 19:00 168", "weekend_1_0 2030-01-13 08:00 168",
                  "weekend_1_1 2030-01-13 12:00 168", "weekend_1_2 2030-01-13 19:00 168",
                  "weekday 2030-01-10 07:00 24",
                  AnyOf("logout_game 2030-01-09 16:00 24", "logout_game 2030-01-09 22:00 24",
                        "logout_game 2030-01-10 10:00 24", "logout_game 2030-01-11 10:00 24")));
  // The come-back reminder is sent last, so its id is the one the next run must cancel.
  const Json comeBackId = Calls("send").back()["id"];

  Restart(DAY);
  EXPECT_THAT(Calls("registerChannel"), SizeIs(8));
  // The repeating reminders stay as they are; only the come-back reminder is cancelled and sent
  // again.
  EXPECT_THAT(Schedule(), ElementsAre(testing::StartsWith("logout_game")));
  ASSERT_THAT(Calls("cancel"), SizeIs(1));
  EXPECT_EQ(Calls("cancel")[0]["id"], comeBackId);
}

TEST_F(NotificationsTest, OnASaturdayTheWeekendIsThisOne) {
  StartAt("2030-01-12T20:00:00Z");
  // At 20:00 the 08:00 slot is already over, yet the first time is still given as this same
  // Saturday.
  EXPECT_THAT(Schedule(), Contains("weekend_0_0 2030-01-12 08:00 168"));
}

TEST_F(NotificationsTest, OnASundayTheWeekendIsTheNextOne) {
  StartAt("2030-01-13T06:00:00Z");
  // It is 06:00 and today's 08:00 slot still lies ahead, but the Sunday reminder is put on the
  // 20th, a week later.
  EXPECT_THAT(Schedule(), Contains("weekend_1_0 2030-01-20 08:00 168"));
}

TEST_F(NotificationsTest, RefusedPermissionIsAskedForOnceAndNothingIsScheduledUntilItIsGiven) {
  Local().notifications = Settings::Local::Notifications::Denied;
  StartAsNewPlayer();
  EXPECT_THAT(Calls("requestPermission"), SizeIs(1));
  // Without permission the channels are registered only after a minute: none at 58 seconds, eight
  // at 60. Nothing is scheduled even then.
  game.Wait(58);
  EXPECT_THAT(Calls("registerChannel"), IsEmpty());
  game.Wait(2);
  EXPECT_THAT(Calls("registerChannel"), SizeIs(8));
  EXPECT_THAT(Schedule(), IsEmpty());

  Restart();
  EXPECT_THAT(Calls("requestPermission"), IsEmpty());
  struct Permitted : LocalNotifications {
    bool IsPermissionGranted() const override { return true; }
  };
  // Swaps the service in the running game, as if permission had been given meanwhile. The whole
  // schedule must follow without another restart.
  Runtime::Host().services.notifications = std::make_unique<Permitted>();
  game.Frames();
  EXPECT_THAT(Schedule(), SizeIs(8));
}

TEST_F(NotificationsTest, TabDotsLightAtExactlyThePrice) {
  StartAsVeteran();
  SetGems(99);
  EXPECT_FALSE(HasDot(UIManager::STONES));
  SetGems(100);
  EXPECT_TRUE(HasDot(UIManager::STONES));

  SetCoins(7);
  EXPECT_FALSE(HasDot(UIManager::UPGRADES));
  SetCoins(8);
  EXPECT_TRUE(HasDot(UIManager::UPGRADES));

  // As in a purchase, the level rises after the coins have changed.
  SetCoins(8);
  // The higher level costs more than the 8 coins left, so the dot must be judged again after the
  // level changes, not only when the coins do.
  Progress().UpgradeStat(UpgradeStatType::FoodProduction);
  game.Frames();
  EXPECT_FALSE(HasDot(UIManager::UPGRADES));
}

TEST_F(NotificationsTest, EvolvingLightsTheDotExceptInTheLastAge) {
  // At level 200 this stat is too dear to light the dot, which leaves evolving as the only reason.
  // Half the evolve price staying dark confirms it.
  StartAsVeteran([] { Progress().upgradeStats.front().currentLevel = 200; });
  const KRNumber price = AllTimelineData::GetInstance().Age(4).EvolveCost();
  SetCoins(price.ToFloat() / 2);
  EXPECT_FALSE(HasDot(UIManager::UPGRADES));
  // Sets the price itself rather than its float, so that rounding cannot leave the coins just
  // short.
  PlayerModel::PlayerCoin().SetValue(price);
  EXPECT_TRUE(HasDot(UIManager::UPGRADES));

  Progress().currentUnlockAge = PlayerAgeInfo::AGE_COUNT;
  // A huge purse, so only the lack of a further age keeps the dot dark.
  SetCoins(1e12);
  EXPECT_FALSE(HasDot(UIManager::UPGRADES));
}

}  // namespace
