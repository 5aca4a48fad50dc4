/*
 * Runs the SDK's actions and requests in a game whose frames the test itself plays, with a local
 * server at the other end. Scheduled actions are looked at after some play, whereas a request that
 * is invoked directly has its result or failure as soon as the call returns.
 */
#include "engine/core/time.h"
#include "quorix/actions/end_actions.h"
#include "quorix/actions/http_request.h"
#include "quorix/sdk_test.h"

using namespace quorix;
using namespace std::chrono_literals;

namespace {

class ActionTest : public SdkTest {
 protected:
  void SetUp() override { Launch(); }

  // An action keeps what it threw instead of passing it on, so it is thrown again here to get at
  // its text. Without an exception the text is empty.
  static std::string FailureOf(const QAction& action) {
    try {
      if (action.Exception()) std::rethrow_exception(action.Exception());
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }
};

}  // namespace

TEST_F(ActionTest, OneActionStartsPerFrameOffTheMainThreadAndKeepsItsFailure) {
  // Anything still queued from the launch would take up the frames counted below.
  QAction::ActionQueue().Clear();
  const auto failing = std::make_shared<UnitAction>([] { throw std::runtime_error("broke"); });
  const auto where = std::make_shared<UnitActionOf<std::thread::id>>(std::this_thread::get_id);
  failing->Schedule();
  where->Schedule();
  Play(Driver::FRAME);
  EXPECT_EQ(FailureOf(*failing), "broke");
  EXPECT_FALSE(failing->Done());
  EXPECT_FALSE(where->Done());
  Play(Driver::FRAME);
  ASSERT_TRUE(where->Done());
  EXPECT_NE(where->Result(), std::this_thread::get_id());
}

TEST_F(ActionTest, AMainThreadActionComesBackFromThePool) {
  std::thread::id where;
  std::make_shared<MainThreadAction>([&] { where = std::this_thread::get_id(); })->Schedule();
  Play(0.1);
  EXPECT_EQ(where, std::this_thread::get_id());
}

TEST_F(ActionTest, TimedActionsKeepToTheWallClockUntilCancelled) {
  Time::SetScale(0);
  int repeats = 0;
  int ticks = 0;
  const auto delayed = std::make_shared<DelayAction>([] {}, 3s);
  const auto repeating = std::make_shared<RepeatAction>([&] { ++repeats; }, 2s);
  const auto ticking = std::make_shared<ScheduleAction>([&] { ++ticks; }, 2s);
  delayed->Schedule();
  repeating->Schedule();
  ticking->Schedule();
  // By 2.9 s the repeating action has run at 0 s and 2 s. By 4.9 s the ticking one has run at 0 s,
  // 2 s and 4 s, while the cancelled one stays at two.
  Play(2.9);
  EXPECT_FALSE(delayed->Done());
  EXPECT_EQ(repeats, 2);

  repeating->Cancel();
  Play(2);
  EXPECT_TRUE(delayed->Done());
  EXPECT_EQ(repeats, 2);
  EXPECT_EQ(ticks, 3);
}

TEST_F(ActionTest, AFailureStatusBecomesItsNameAndTheBody) {
  gateway.Answer(500, "oops");
  // A body of nothing but white space goes out as an empty one.
  HttpRequest request({.requestType = "POST", .url = gateway.Url(), .jsonBody = " \n"});
  EXPECT_EQ(request.InvokeAndGet(), "");
  EXPECT_FALSE(request.Done());
  EXPECT_EQ(FailureOf(request), "InternalServerErroroops");
  EXPECT_EQ(gateway.Requests().back().body, "");
}

TEST_F(ActionTest, DownloadsNetChecksAndRequestSequencesReachTheServer) {
  gateway.Answer(200, "content");
  FileGetRequest download(gateway.Url(), dataDir.Path() / "file");
  download.Invoke();
  EXPECT_EQ(download.Progress(), 100);
  EXPECT_EQ(ReadFile(dataDir.Path() / "file"), "content");

  // Only the address for Chinese is pointed at the test's server, so the check succeeds once the
  // language is "zh".
  Runtime::Host().settings.urls.netCheckChinese = gateway.Url();
  Runtime::Host().device.languageCode = "en";
  EXPECT_FALSE(NetCheckRequest(10'000).InvokeAndGet());
  Runtime::Host().device.languageCode = "zh";
  EXPECT_TRUE(NetCheckRequest(10'000).InvokeAndGet());

  // The loop ends on a failure too, so a broken sequence fails the test instead of hanging it.
  const auto sequence = std::make_shared<HttpSequence>(HttpCall{.url = gateway.Url()});
  sequence->Start();
  while (!sequence->Done() && !sequence->Failed()) game.Frames();
  EXPECT_EQ(sequence->Current(), "content");
}
