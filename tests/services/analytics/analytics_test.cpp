/*
 * Checks what calls to the analytics helpers become: events whose values are text, and records of
 * the SDK, each with its own names and counting. It also checks when click loggers report, and
 * that a start finished on another thread loses no callback. For that last case the analytics
 * service is replaced by one whose start the test completes itself.
 */
#include <atomic>
#include <thread>

#include "engine/ui/canvas.h"
#include "framework/theme/buttons.h"
#include "local/local_analytics.h"
#include "platform/json/json_record.h"
#include "quorix/logs/q_level_log.h"
#include "services/analytics/event_loggers.h"
#include "services/analytics/firebase_utils.h"
#include "support/services_test.h"

using testing::ElementsAre;

namespace {

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EventsBeforeTheStartAreDroppedAndLaterOnesSendTheirValuesAsText) {
  // The game runs but analytics has not started until a frame has passed, which leaves a gap for
  // the early event.
  game.Start();
  FirebaseUtils::LogEventsAPI("too_early");
  game.Frames();
  FirebaseUtils::LogEventsAPI(
      "mixed",
      {{"level", 3}, {"none", nullptr}, {"type", TierType::Rider}, {"share", 0.1f}, {"id", "a"}});
  EXPECT_THAT(Events(), ElementsAre("mixed"));
  // A null value drops its key, an enum sends its name, and 0.1f must print as 0.1 and not with
  // the digits it gains as a double.
  EXPECT_EQ(DumpJson(Events("mixed").at(0)),
            R"({"level":"3","type":"Rider","share":"0.1","id":"a"})");
}

TEST_F(AnalyticsTest, ASpendIsAnEarnEventButASinkRecord) {
  Start();
  FirebaseUtils::LogSpendVirtualCurrency(PlayerCurrencyType::Gem, 950);
  // Five billion is more than 32 bits can hold, so the amount has to stay wide all the way to the
  // text.
  FirebaseUtils::LogEarnVirtualCurrency(PlayerCurrencyType::Coin, 5'000'000'000);
  EXPECT_EQ(Events("earn_virtual_currency_Gem").at(0)["value"], "950");
  EXPECT_EQ(Events("earn_virtual_currency_Coin").at(0)["value"], "5000000000");
  const std::vector<Json> records = Records("q_sdk_resource_data");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["flowType"], "Sink");
  EXPECT_EQ(records[0]["itemId"], "Gem");
  EXPECT_EQ(records[1]["flowType"], "Source");
}

TEST_F(AnalyticsTest, TheLevelRecordCountsFromOne) {
  Start();
  FirebaseUtils::LogLevelStatus(6, 42, 7, quorix::LevelStatus::Fail);
  const Json record = Records("q_sdk_level_data").at(0);
  EXPECT_EQ(record["currentLevel"], 7);
  EXPECT_EQ(record["duration"], 42);
  EXPECT_EQ(record["difficulty"], "hard");
}

TEST_F(AnalyticsTest, BothClickLoggersReportEvenWhenTheClickHidesTheButton) {
  Start();
  Button& button = theme::AddButton(AddCanvas(Scenes::ActiveRoot(), "Ui"), "Test.button",
                                    place::Sized(theme::BUTTON_SIZE));
  button.GetNode().Add<AutoLogEvent>().eventName = "late";
  button.GetNode().Add<EventButton>().eventName = "now";
  game.Frames();
  game.Tap("Test.button");
  // The button is hidden while the second logger still has its report to make, so that report must
  // not depend on the button being active.
  button.GetNode().SetActive(false);
  EXPECT_THAT(Events(), ElementsAre("impression_click_now"));
  game.Frames(2);
  EXPECT_THAT(Events(), ElementsAre("impression_click_now", "impression_click_late"));
}

TEST_F(AnalyticsTest, NoCallbackIsLostWhileTheWorkerFinishesTheStart) {
  struct HeldAnalytics : LocalAnalytics {
    explicit HeldAnalytics(std::function<void(Status)>& slot) : held(slot) {}
    // Keeps the callback instead of calling it, so the start stays pending until the test
    // completes it. The slot is the test's own variable and remains in reach after the service has
    // been handed over.
    void CheckDependencies(std::function<void(Status)> onChecked) override { held = onChecked; }
    std::function<void(Status)>& held;
  };
  std::function<void(AnalyticsService::Status)> finishStart;
  replaceServices = [&](auto& services) {
    services.analytics = std::make_unique<HeldAnalytics>(finishStart);
  };
  Start();

  constexpr int CALLBACKS = 20000;
  // Atomic because callbacks may run on the worker as well as on this thread.
  std::atomic<int> calls = 0;
  std::thread worker(finishStart, AnalyticsService::Status::Available);
  // Registering this many makes it likely that some meet the very moment at which the start
  // completes. Whichever side of it a callback falls on, it must be called once, and with true.
  for (int i = 0; i < CALLBACKS; ++i) {
    FirebaseUtils::WhenInitialized([&](bool isStarted) { calls += isStarted; });
  }
  // The worker may still be calling back, so the count is final only after the join.
  worker.join();
  EXPECT_EQ(calls, CALLBACKS);
}

}  // namespace
