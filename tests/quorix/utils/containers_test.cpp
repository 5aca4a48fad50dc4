/*
 * Checks a bounded queue, a lock per key and a dictionary that several threads change at once.
 * Exclusion is tested from other threads, since the thread that holds a key may take it again.
 */
#include <gmock/gmock.h>

#include <future>

#include "quorix/utils/q_concurrent_dict.h"
#include "quorix/utils/q_queue.h"

using namespace quorix;
using testing::ElementsAre;

TEST(QLimitQueueTest, HoldsOneMoreThanItsLimitUnlessFilledInBulk) {
  QLimitQueue<int> queue(2);
  for (const int item : {1, 2, 3, 4}) queue.Enqueue(item);
  EXPECT_THAT(queue.ToList(), ElementsAre(2, 3, 4));
  // Filling in bulk drops nothing and gives 2, 3, 4, 5, 4. Adding 7 then drops the 2, and Remove
  // takes only the first 4.
  queue.EnqueueAll({5, 4});
  queue.Enqueue(7);
  queue.Remove(4);
  EXPECT_THAT(queue.Clear(), ElementsAre(3, 5, 4, 7));
  EXPECT_EQ(queue.TryDequeue(), std::nullopt);
}

TEST(LockMapTest, AKeyKeepsOutOtherThreadsUntilItsLastHoldEnds) {
  LockMap<int> locks;
  const auto isFreeElsewhere = [&](int key) {
    return std::async(std::launch::async, [&] { return locks.TryLock(key).has_value(); }).get();
  };
  auto outer = locks.Lock(1);
  locks.Lock(1).Unlock();
  EXPECT_FALSE(isFreeElsewhere(1));
  EXPECT_TRUE(isFreeElsewhere(2));

  auto all = locks.LockAll();
  locks.Unlock(outer);
  EXPECT_FALSE(isFreeElsewhere(2));
  locks.UnlockAll(all);
  EXPECT_TRUE(isFreeElsewhere(1));
}

TEST(QConcurrentDictTest, ComputingIsAtomicAndAFailureFreesTheKey) {
  QConcurrentDict<std::string, int> counts;
  // If the throw left the key locked, the threads below would hang on it.
  EXPECT_THROW(counts.Compute("a", [](bool, int) -> int { throw std::runtime_error("no"); }),
               std::runtime_error);
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&] {
        for (int n = 0; n < 500; ++n) {
          // GetOrSet works on a second key while the first is being computed, which must not
          // deadlock.
          counts.Compute("a", [&](bool, int count) { return count + counts.GetOrSet("step", 2); });
        }
      });
    }
  }
  // The threads joined at the end of the block, so the sum is final: 4 threads x 500 rounds x 2.
  EXPECT_EQ(counts.Get("a"), 4000);
  EXPECT_FALSE(counts.Add("a", 1));
  EXPECT_FALSE(counts.Replace("b", 1));
  EXPECT_THAT(counts.ToMap(), ElementsAre(testing::Pair("a", 4000), testing::Pair("step", 2)));
}
