/*
 * Checks the thread pool's promises about waiting, stopping, dropping and order. Latches hold jobs
 * in place, so that most outcomes do not depend on timing.
 */
#include "platform/threads/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <thread>
#include <vector>

#include "platform/log.h"

TEST(ThreadPoolTest, WaitIdleCoversJobsPostedByJobsAndOutlivesFailures) {
  const LogCapture log(LogCapture::Quiet);
  ThreadPool pool;
  std::atomic<int> done = 0;
  for (int i = 0; i < 100; ++i) {
    pool.Post([&] {
      // Posted before the throw, so the inner job must run although the outer one fails.
      pool.Post([&] { ++done; });
      throw std::runtime_error("broken job");
    });
  }
  pool.WaitIdle();
  EXPECT_EQ(done, 100);
  EXPECT_EQ(log.Count("broken job"), 100);
}

TEST(ThreadPoolTest, BlockedJobsDoNotHoldUpOthersAndNothingRunsAfterStop) {
  // Each job waits for the other three, so the test ends only if all four run at the same time.
  std::latch allRunning(4);
  ThreadPool pool;
  for (int i = 0; i < 4; ++i) pool.Post([&] { allRunning.arrive_and_wait(); });
  pool.Stop();
  EXPECT_TRUE(allRunning.try_wait());

  pool.Post([] { ADD_FAILURE(); });
  pool.WaitIdle();
}

TEST(ThreadPoolTest, AComputingPoolKeepsToItsThreadsAndCanDropWhatWaits) {
  ThreadPool pool(1);
  std::latch release(1);
  std::atomic<int> started = 0;
  auto first = pool.Compute([&] {
    ++started;
    release.wait();
    return 7;
  });
  auto second = pool.Compute([&]() -> int {
    ++started;
    throw std::runtime_error("never reached");
  });
  // Gives a pool that wrongly started a second thread the time to show it.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(started, 1);
  // Dropping comes before the release, as the freed thread could otherwise pick up the second job.
  // Its promise is destroyed unfulfilled, which get() reports as future_error.
  pool.DropWaitingJobs();
  release.count_down();
  EXPECT_EQ(first.get(), 7);
  pool.WaitIdle();
  EXPECT_EQ(started, 1);
  EXPECT_THROW(second.get(), std::future_error);

  EXPECT_THROW(pool.Compute([]() -> int { throw std::runtime_error("bad art"); }).get(),
               std::runtime_error);
}

TEST(ThreadPoolTest, AJobPostedFirstGoesBeforeThoseThatWait) {
  ThreadPool pool(1);
  std::latch release(1);
  std::vector<int> order;
  // Keeps the only thread busy while the other two queue up.
  pool.Post([&] { release.wait(); });
  pool.Post([&] { order.push_back(1); });
  pool.Post([&] { order.push_back(2); }, ThreadPool::Turn::First);
  release.count_down();
  pool.WaitIdle();
  // The vector needs no lock: one thread fills it, and WaitIdle returns after the last job.
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}
