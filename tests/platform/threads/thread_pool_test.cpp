#include "platform/threads/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

#include "platform/log.h"

TEST(ThreadPoolTest, WaitIdleCoversJobsPostedByJobsAndOutlivesFailures) {
  const LogCapture log(LogCapture::Quiet);
  ThreadPool pool;
  std::atomic<int> done = 0;
  for (int i = 0; i < 100; ++i) {
    pool.Post([&] {
      pool.Post([&] { ++done; });
      throw std::runtime_error("broken job");
    });
  }
  pool.WaitIdle();
  EXPECT_EQ(done, 100);
  EXPECT_EQ(log.Count("broken job"), 100);
}

TEST(ThreadPoolTest, BlockedJobsDoNotHoldUpOthersAndNothingRunsAfterStop) {
  std::latch allRunning(4);
  ThreadPool pool;
  for (int i = 0; i < 4; ++i) pool.Post([&] { allRunning.arrive_and_wait(); });
  pool.Stop();
  EXPECT_TRUE(allRunning.try_wait());

  pool.Post([] { ADD_FAILURE(); });
  pool.WaitIdle();
}
