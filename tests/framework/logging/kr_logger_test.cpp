/*
 * Checks which log levels pass the gate: none while it is closed, then those up to the filter,
 * with exceptions passing at each filter tried.
 */
#include "framework/logging/kr_logger.h"

#include "support/scene_test.h"

namespace {

using KRLoggerTest = SceneTest;

TEST_F(KRLoggerTest, GatePassesUpToItsFilterAndExceptionsWheneverItIsOpen) {
  KRLogger& gate = KRLogger::Instance();
  const auto passed = [this] {
    // Lines from earlier calls would otherwise be counted as passed.
    log.Clear();
    KRLogger::LogError("E");
    KRLogger::LogWarning("W");
    DebugLogger().Log(1);
    KRLogger::LogException("X");
    std::string texts;
    for (const LogLine& line : log.Lines()) texts += line.text;
    log.Clear();
    return texts;
  };
  EXPECT_EQ(passed(), "");
  gate.enableLog = true;
  EXPECT_EQ(passed(), "EX");
  gate.logFilter = LogType::Warning;
  EXPECT_EQ(passed(), "EWX");
  gate.logFilter = LogType::Log;
  EXPECT_EQ(passed(), "EW1X");
}

}  // namespace
