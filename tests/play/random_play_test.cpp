// CRYSTALFRONT_INPUTS sets the number of inputs in each test, and CRYSTALFRONT_SEED its dice.

#include <unistd.h>

#include "model/stones/gacha_data.h"
#include "play/random_player.h"
#include "play/test_knobs.h"
#include "support/game_test.h"

namespace {

// Sets a random player loose on the game under several kinds of save and service, and fails on a
// DriverError, which logged exceptions are turned into as well. Play alternates stretches of
// random input with a search for the way home, which proves that the player did not get stuck. A
// Replay takes part in each run, and its script is kept unless the run succeeds.
constexpr int INPUTS_BETWEEN_WAYS_HOME = 250;

struct Circumstances {
  const char* name;
  bool isRich;
  const char* localServices;
};

/// CTest names each case by this.
void PrintTo(const Circumstances& circumstances, std::ostream* out) { *out << circumstances.name; }

constexpr const char* WORKING = "{}";
constexpr const char* FAILING = R"({"ads": "fail", "store": "unavailable", "consent": "error",
    "review": "error", "notifications": "denied", "remoteConfigDelay": 20})";
constexpr const char* NO_ADS = R"({"ads": "none", "consent": "notRequired",
    "remoteConfig": {"show_button_pause": 1}})";

class RandomPlayTest : public GameTest, public testing::WithParamInterface<Circumstances> {
 protected:
  // Quits at the end, so that the random play starts later, with the seed and services that the
  // test sets.
  void MakeRichSave() {
    StartAsVeteran([] {
      SetCoins(1e15);
      SetGems(50'000);
      Progress().currentBattleAge = Progress().currentUnlockAge;
      GachaData::GetInstance().GachaWithoutGroup(100);
    });
    game.Quit();
  }

  void Play(RandomPlayer& player) {
    // With 750 inputs there are at most three stretches of 250. The total can overshoot, since one
    // act may make several inputs and the taps on the way home count too.
    const int inputs = Knob("CRYSTALFRONT_INPUTS", 750);
    while (player.InputCount() < inputs) {
      const int untilWayHome = player.InputCount() + INPUTS_BETWEEN_WAYS_HOME;
      while (player.InputCount() < untilWayHome) {
        player.Act();
        // Checked after each act, so that a failure is reported close to the input that caused it.
        ThrowLoggedException();
      }
      player.FindWayHome();
    }
    // Catches what the last way home logged, as no further act follows it.
    ThrowLoggedException();
  }

 private:
  void ThrowLoggedException() {
    const std::vector<LogLine> lines = log.Lines();
    log.Clear();
    for (const LogLine& line : lines) {
      if (line.type == LogType::Exception) throw DriverError("logged: " + line.text);
    }
  }
};

TEST_P(RandomPlayTest, NothingBreaksAndThereIsAlwaysAWayOn) {
  if (GetParam().isRich) MakeRichSave();
  game.options.seed = TestSeed();
  Replay replay(
      game, {{"local", ParseJson(GetParam().localServices)}},
      fmt::format("{}crystalfront-replay-{}-{}", testing::TempDir(), GetParam().name, getpid()));
  // Said beforehand, since a crash leaves no chance to.
  fmt::print(stderr, "Seed {}. Should this fail, repeat it with: sh {}\n", TestSeed(),
             replay.Script().string());

  // The name's hash gives each case dice of its own under the same seed.
  RandomPlayer player(game, replay, std::hash<std::string_view>()(GetParam().name) + TestSeed());
  try {
    Play(player);
  } catch (const DriverError& error) {
    FAIL() << error.what() << "\nafter " << player.InputCount() << " inputs, on the screen "
           << DumpJson(game.See());
  }
  fmt::print("{} inputs, {} different controls\n", player.InputCount(), player.ControlCount());
  // Reached only on success, since FAIL returns from the test; a failed run keeps its script for
  // the repeat.
  replay.Discard();
}

INSTANTIATE_TEST_SUITE_P(, RandomPlayTest,
                         testing::Values(Circumstances{"NewPlayer", false, WORKING},
                                         Circumstances{"NewPlayerFailingServices", false, FAILING},
                                         Circumstances{"RichPlayer", true, WORKING},
                                         Circumstances{"RichPlayerFailingServices", true, FAILING},
                                         Circumstances{"RichPlayerWithoutAds", true, NO_ADS}));

}  // namespace
