/*
 * Checks the platform's parts working together: when the outbox touches its file, how the workers
 * are stopped, and which addresses are never opened.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

#include "platform/json/json_text.h"
#include "platform/log.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"

TEST(PlatformTest, TheOutboxIsBegunAnewOnlyByAStartThatIsAccepted) {
  const TempDir folder;
  const auto file = folder.Path() / "outbox.jsonl";
  WriteFileAtomically(file, "last run\n");

  Platform platform({.dataDir = folder.Path()});
  // Before Begin the entry is only held back, so a start that gets refused leaves the file of the
  // last run alone. Begin then replaces that file, starting with the held entry.
  platform.outbox.Append("analytics", "level_start", {{"level", "1"}});
  EXPECT_EQ(ReadFile(file), "last run\n");

  platform.Begin();
  platform.outbox.Append("review", "request");
  EXPECT_EQ(ReadFile(file), R"({"service":"analytics","name":"level_start","params":{"level":"1"}})"
                            "\n"
                            R"({"service":"review","name":"request","params":{}})"
                            "\n");
}

TEST(PlatformTest, StoppingTheWorkersEndsRunningAndQueuedRequests) {
  LoopbackServer server;
  server.Hold();
  const TempDir folder;
  Platform platform({.dataDir = folder.Path()});
  // Two jobs more than there can be threads, so at least two are still queued when the workers are
  // stopped.
  constexpr int JOBS = ThreadPool::MAX_THREADS + 2;
  std::atomic<int> cancelled = 0;
  for (int i = 0; i < JOBS; ++i) {
    platform.pool.Post(
        [&] { cancelled += platform.http.Send({server.Url()}).error == "Cancelled"; });
  }
  ASSERT_TRUE(server.WaitForRequests(1));
  platform.StopWorkers();
  // The queued jobs are not dropped: they run too, and their requests end as cancelled. All of
  // them have finished when StopWorkers returns.
  EXPECT_EQ(cancelled, JOBS);
}

TEST(UrlOpenerTest, RefusesAddressesThatCouldStartSomethingLocal) {
  const LogCapture log(LogCapture::Quiet);
  for (const char* url : {"file:///bin/sh", "/bin/sh", "--help"}) SystemUrlOpener().Open(url);
  // The log shows that each address was turned down; the last could pass for a command-line
  // option.
  EXPECT_EQ(log.Count("Refused to open"), 3);
}
