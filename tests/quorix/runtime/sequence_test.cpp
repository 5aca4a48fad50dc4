/*
 * Plays coroutine sequences frame by frame: a chain of two parts that is cancelled midway, and a
 * set of parts side by side in which two fail. The helpers supply the work, a count that never
 * ends and a failure that comes one frame in.
 */
#include "quorix/runtime/sequence.h"

#include "quorix/utils/q_sdk_exception.h"
#include "quorix/utils/quorix_log.h"
#include "support/scene_test.h"

using namespace quorix;

namespace {

using SequenceTest = SceneTest;

Routine CountFrames(int& count) {
  // The increment follows the wait, so the count is still 0 until the first wait is over.
  for (;; ++count) co_await NextFrame();
}

Routine FailNextFrame(std::string message) {
  co_await NextFrame();
  throw QSdkException(message);
}

std::shared_ptr<Sequence> Failing(std::string message) {
  return std::make_shared<SequenceWrap>(FailNextFrame(std::move(message)));
}

}  // namespace

TEST_F(SequenceTest, AChainRunsItsPartsInTurnAndCancellingItStopsTheRunningOne) {
  bool droppedOut = false;
  const auto counter =
      std::make_shared<SeqWrap<int>>(CountFrames, [&](auto) { droppedOut = true; });
  const auto pause = std::make_shared<YieldInstructionSequence>(std::make_unique<WaitSeconds>(1));
  const auto chain = std::make_shared<ChainSequence>(Sequences{pause, counter});
  chain->Start();
  game.Wait(0.9);
  EXPECT_EQ(counter->Current(), 0);
  game.Wait(0.6);
  const int counted = counter->Current();
  // The pause uses up 1 s of the 1.5 s played. The other 0.5 s gives about 30 counts at 60 frames
  // a second.
  EXPECT_NEAR(counted, 30, 2);

  chain->Cancel();
  game.Wait(1);
  EXPECT_EQ(counter->Current(), counted);
  EXPECT_TRUE(droppedOut);
  EXPECT_TRUE(pause->Done());
  EXPECT_THROW(std::rethrow_exception(chain->Exception()), SequenceCancelException);
}

TEST_F(SequenceTest, PartsSideBySideAllFinishAndEachFailureIsLogged) {
  const auto slow = std::make_shared<WaitForFrame>(10);
  const auto all = std::make_shared<MultiSequence>(Sequences{Failing("one"), slow, Failing("two")});
  all->Start();
  // The failing parts have thrown long before this, but the whole may not report it while the slow
  // part runs.
  game.Frames(9);
  EXPECT_FALSE(all->Failed());
  game.Frames(3);
  EXPECT_TRUE(slow->Done());
  ASSERT_TRUE(all->Failed());
  AnalyticLogger::Instance().Error(all->Exception());
  EXPECT_EQ(log.Count("<color=#35adcf> one </color>"), 1);
  EXPECT_EQ(log.Count("<color=#35adcf> two </color>"), 1);
}
