// The driver as a program. Each run is a process of its own, so nothing that depends on addresses
// or on what an earlier run left in memory can pass for repeatable.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr const char* REACH_LOBBY = "wait 3\ntap LocalConsent.accept\nwait 5\n";

/// Waits for the first enemy before sending anyone, so that both sides are on the field.
std::string Battle() {
  std::string commands = "wait 6\ntap GamePlayScreen.battleBtn\nwait 30\n";
  for (int i = 0; i < 10; ++i) commands += "wait 2\ntap UnitSpawnItemUI.spawnBtn#0\nsee\n";
  return commands;
}

class ProgramTest : public testing::Test {
 protected:
  struct Outcome {
    int exitCode;
    std::string answers;
    std::string log;
  };

  /// Paths in the flags and commands are relative to the scratch folder.
  Outcome Drive(std::string_view flags, std::string_view commands) const {
    WriteFileAtomically(At("commands"), commands);
    const std::string line = fmt::format("cd '{}' && '{}' {} <commands >answers 2>log",
                                         scratch.Path().string(), program.string(), flags);
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("answers"), Read("log")};
  }

  /// Installs the program in the scratch folder, with assets that a test may damage.
  void Install() {
    fs::copy(program, scratch.Path());
    fs::copy(fs::canonical(FindAssetsDir()), At("assets"), fs::copy_options::recursive);
    fs::create_directory_symlink(program.parent_path() / "fonts", At("fonts"));
    program = At(program.filename());
  }

  void ExpectRefusal(std::string_view flags, const std::string& culprit) const {
    const Outcome outcome = Drive(fmt::format("--data-dir data {}", flags), "see\n");
    EXPECT_EQ(outcome.exitCode, 2) << culprit;
    EXPECT_EQ(outcome.answers, "");
    EXPECT_THAT(outcome.log, HasSubstr(culprit));
    EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
    EXPECT_FALSE(fs::exists(At("data"))) << culprit;
  }

  fs::path At(const fs::path& name) const { return scratch.Path() / name; }
  std::string Read(const char* name) const { return ReadFile(At(name)).value_or(""); }

  TempDir scratch;
  fs::path program = FindAssetsDir().parent_path() / "crystalfront-driver";
};

}  // namespace

TEST_F(ProgramTest, TheSameFlagsSaveAndCommandsGiveTheSameAnswers) {
  ASSERT_EQ(Drive("--data-dir save", REACH_LOBBY).exitCode, 0);
  const auto play = [this](int seed) {
    fs::remove_all(At("copy"));
    fs::copy(At("save"), At("copy"), fs::copy_options::recursive);
    const std::string flags =
        fmt::format("--data-dir copy --seed {} --now 2030-01-08T09:00:00Z", seed);
    return Drive(flags, Battle()).answers;
  };

  const std::string answers = play(7);
  ASSERT_THAT(answers, HasSubstr(R"("team":"Enemy")"));
  EXPECT_EQ(play(7), answers);
  EXPECT_NE(play(8), answers);
}

TEST_F(ProgramTest, EachLineGetsOneAnswerUntilQuitAndTheEndOfInputSavesToo) {
  EXPECT_EQ(Drive("--data-dir data", REACH_LOBBY).exitCode, 0);

  const Outcome second =
      Drive("--data-dir data --size 270x480", "wait 3\nfly\nsee\nshot a b.png\nquit\nsee\n");
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(std::ranges::count(second.answers, '\n'), 5);
  EXPECT_THAT(second.answers, Not(HasSubstr("LocalConsent")));
  EXPECT_THAT(Read("a b.png"), HasSubstr("PNG"));
}

TEST_F(ProgramTest, ABadFlagOrAssetStopsTheStartWithOneLineAndLeavesNoTrace) {
  Install();
  ExpectRefusal("--seed many", "--seed");
  ExpectRefusal("--now tomorrow", "tomorrow");

  // No catalogue names these, and the first screen shows none of them.
  fs::remove(At("assets/sounds/battle_sound.ogg"));
  ExpectRefusal("", "battle_sound.ogg");
  WriteFileAtomically(At("assets/art/scenes/dungeon.svg"), "<svg");
  ExpectRefusal("", "dungeon.svg");
  fs::remove(At("assets/art/icons/update.svg"));
  ExpectRefusal("", "update.svg");
}
