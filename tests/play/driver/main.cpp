/*
 * Lets another program play the game through standard input and output. The flags fill the
 * driver's options, the game starts, and each line read is answered by one line of JSON until the
 * game quits or the input ends.
 */
#include <charconv>
#include <iostream>

#include "app/game_flags.h"
#include "platform/startup_error.h"
#include "play/driver/commands.h"

namespace {

std::uint64_t ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // A sign, trailing text as in "12x" and a number beyond 64 bits are all refused.
  if (error != std::errc() || *end != '\0') throw StartupError("--seed: expected a whole number");
  return seed;
}

void Drive(int argc, char** argv) {
  Driver driver;
  DriverOptions& options = driver.options;
  const std::optional<GameFlags> flags = GameFlags::Parse(
      argc, argv,
      {{"--seed", "Of the random numbers",
        [&](const std::string& text) { options.seed = ParseSeed(text); }},
       {"--now", "The simulated date, as 2030-01-07T10:00:00Z",
        [&](const std::string& text) { options.unixMillis = ParseUtcTime(text); }}});
  if (!flags) return;

  options.dataDir = flags->dataDir;
  options.settings = flags->settings;
  options.size = flags->size;
  driver.Start();
  for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
    // The flush matters when a program waits for each answer before it sends the next line. A quit
    // is answered too, as the loop tests for it afterwards.
    std::cout << DumpJson(RunCommand(driver, line)) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return ExitCodeOf([&] { Drive(argc, argv); });
}
