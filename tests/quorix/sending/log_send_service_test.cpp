/*
 * Sends numbered records through the log queue and checks which of them reach the event log, in
 * what order and how often, across outages, restarts, overflows, pauses and quits. The numbers run
 * on through a whole test, so a lost, repeated or swapped record shows in the list that arrives.
 * Play finishes requests within their frame, while BeginSlowFlush and EndSlowFlush keep one open
 * so that a test can act in the middle of a send.
 */
#include "quorix/sending/log_send_service.h"

#include <numeric>

#include "quorix/data/q_data_pool.h"
#include "quorix/logs/q_in_app_log.h"
#include "quorix/logs/q_property_log.h"
#include "quorix/sdk_test.h"

using namespace quorix;

namespace {

// Long enough for one flush and too short for two: six such stretches in the reply test below
// bring six batches.
constexpr double FLUSH_PERIOD = 15.5;

class SendingTest : public SdkTest {
 protected:
  /// Sends records numbered on from the last.
  void Record(int count) {
    // The number travels as the record's priority, the field that Arrived reads back.
    for (int i = 0; i < count; ++i) QPropertyLog("n", "", _nextNumber++, 0).Send();
  }

  std::vector<int> Arrived() const {
    std::vector<int> numbers;
    for (const Json& record : Batched("q_sdk_property_data")) numbers.push_back(record["priority"]);
    return numbers;
  }

  static std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
  }

  /// Plays until a batch is on its way, which the server then leaves unanswered.
  void BeginSlowFlush() {
    // The server keeps the requests of earlier flushes, so only a count above this one proves that
    // a new batch is on its way.
    const std::size_t before = eventLog.Requests().size();
    eventLog.Hold();
    // Play would not return here, because it waits for the pool to be idle and the held request
    // keeps it busy.
    game.Wait(FLUSH_PERIOD);
    ASSERT_TRUE(eventLog.WaitForRequests(before + 1));
  }

  void EndSlowFlush() {
    eventLog.Release();
    Runtime::Host().pool.WaitIdle();
  }

 private:
  int _nextNumber = 1;
};

}  // namespace

TEST_F(SendingTest, RecordsOfAnOutageAndARestartArriveOnceEachInOrder) {
  game.options.settings.urls.eventLog = "http://127.0.0.1:1";
  Launch();
  Record(2);
  Play(FLUSH_PERIOD);
  game.Pause();
  EXPECT_EQ(Stored("Request_Queue").size(), 3u);  // with the retention record
  game.Resume();
  // The queue is back in memory after the return. A copy left on disk could be loaded a second
  // time at the next start.
  EXPECT_FALSE(QDataPool::Instance().HasKey("Request_Queue"));
  Record(2);

  game.options.settings.urls.eventLog = eventLog.Url();
  Launch();
  Record(1);
  Play(2 * FLUSH_PERIOD);
  // Two periods bring a single request: one batch carries the whole backlog, and an empty queue
  // sends nothing.
  EXPECT_EQ(eventLog.Requests().size(), 1u);
  Launch();
  Record(1);
  Play(1);
  EXPECT_EQ(Arrived(), Numbers(1, 6));
}

TEST_F(SendingTest, OnlyABatchReplyEmptiesTheQueue) {
  Launch();
  Record(3);
  // Each reply must leave the queue whole: an error status in spite of its good body, and
  // successes whose body is no batch result, such as a sign-in page or an errors field that is not
  // an array.
  const std::pair<int, const char*> replies[] = {
      {500, R"({"successCount": 3})"}, {200, ""},     {200, "<html>Sign in</html>"},
      {200, R"({"status": "ok"})"},    {200, "null"}, {200, R"({"errors": "none"})"}};
  for (const auto& [status, body] : replies) {
    eventLog.Answer(status, body);
    Play(FLUSH_PERIOD);
    EXPECT_EQ(LogSendService::Instance().Waiting().size(), 3u) << body;
  }
  // The server notes a request whatever it answers, so three records sent six times make 18
  // arrivals.
  EXPECT_EQ(Arrived().size(), 3 * std::size(replies));
  AcceptLogs();
  Play(FLUSH_PERIOD);
  EXPECT_TRUE(LogSendService::Instance().Waiting().empty());
}

TEST_F(SendingTest, AFullQueueKeepsThe101Newest) {
  Launch();
  Record(150);
  Play(FLUSH_PERIOD);
  // Of 150 records the oldest 49 fall away, which leaves 50 to 150.
  EXPECT_EQ(Arrived(), Numbers(50, 150));
}

TEST_F(SendingTest, AnOverflowDuringASendCostsNoUnsentRecord) {
  Launch();
  Record(60);
  BeginSlowFlush();
  // With the 60 on their way this makes 160, which is 59 over the 101 that the queue keeps. Only
  // records already in the batch may be dropped for that. If the reply then took 60 off the front
  // by count, it would remove 61 to 119 unsent.
  Record(100);
  EndSlowFlush();
  Play(FLUSH_PERIOD);
  EXPECT_EQ(Arrived(), Numbers(1, 160));
}

TEST_F(SendingTest, AStopDuringASendNeitherLosesNorRepeatsARecord) {
  Launch();
  Record(3);
  BeginSlowFlush();
  Record(2);
  game.Pause();
  // The batch may still fail, so its three records are stored along with the two new ones.
  EXPECT_EQ(Stored("Request_Queue").size(), 5u);
  EndSlowFlush();
  // The reply also cuts down the stored copy, although the game is paused. Otherwise a close at
  // this point would send the first three again.
  EXPECT_EQ(Stored("Request_Queue").size(), 2u);
  game.Resume();
  Play(FLUSH_PERIOD);
  EXPECT_EQ(Arrived(), Numbers(1, 5));
}

TEST_F(SendingTest, QuittingWhileTheServerHangsKeepsTheBatch) {
  Launch();
  Record(3);
  BeginSlowFlush();
  // The server is still holding the request, so the quit has to end without a reply and count the
  // batch as unsent.
  game.Quit();
  EXPECT_EQ(Stored("Request_Queue").size(), 3u);
}

TEST_F(SendingTest, WhatIsRecordedWithoutFocusSurvivesClosingTheWindow) {
  Launch();
  Record(1);
  Runtime::Current().SetFocused(false);
  // This record comes after the loss of focus, so a save made at that moment does not contain it.
  Record(1);
  Launch();
  Record(1);
  Play(1);
  EXPECT_EQ(Arrived(), Numbers(1, 3));
  EXPECT_EQ(Batched("q_sdk_property_data").at(2)["apiId"], 2);
}

TEST_F(SendingTest, ARejectedRecordIsLoggedWithoutItsPurchaseTokenAndNotSentAgain) {
  Launch();
  eventLog.AnswerWith([](const LoopbackServer::Request& request) {
    // The reply echoes the whole record, token included, and the logged failure must leave the
    // token out.
    const Json error = {{"exception", "bad price"}, {"data", ParseJson(request.body)[0]}};
    return LoopbackServer::Reply{200,
                                 DumpJson({{"failCount", 1}, {"errors", Json::array({error})}})};
  });
  QInAppLog("pack", 1, "USD", "shop", "T1", "secret-token", 0).Send();
  Play(2 * FLUSH_PERIOD);
  AcceptLogs();
  // A single line after two periods shows that the rejected record has left the queue.
  EXPECT_EQ(log.Count("} has been sent failed with the response of: bad price"), 1);
  EXPECT_EQ(log.Count("secret-token"), 0);
}

TEST_F(SendingTest, AnUnsentPurchaseTokenIsNotReadableOnDiskYetArrivesWhole) {
  Launch();
  QInAppLog("pack", 0.99, "USD", "shop", "T1", "secret-token", 0).Send();
  const Json made = ParseJson(LogSendService::Instance().Waiting().back().data);
  game.Quit();
  EXPECT_THAT(ReadFile(DataFile()).value(), testing::Not(testing::HasSubstr("secret-token")));

  Launch();
  Record(1);
  Play(1);
  EXPECT_EQ(Batched("q_sdk_in_app_data"), std::vector<Json>{made});
}

TEST_F(SendingTest, AnOddReplyToASingleSendIsLogged) {
  Launch();
  eventLog.Answer(200, "OK\r\n");
  game.Pause();
  Runtime::Host().pool.WaitIdle();
  // The text has a space and a tag right after OK, so the reply's line break must not reach the
  // log.
  EXPECT_EQ(log.Count("q_sdk_session_data has been sent failed with the response of: OK <"), 1);
}

TEST_F(SendingTest, ThePublishersSwitchHoldsBackSingleSendsButNotBatches) {
  gateway.Answer(200, R"({"configs": [
    {"name": "qCoreAnalyticShouldNotSendLogToServer", "Value": true}]})");
  Launch();
  game.Quit();
  EXPECT_EQ(Batched("q_sdk_retention_data").size(), 1u);
  EXPECT_TRUE(SentSingly("q_sdk_session_data").empty());
}
