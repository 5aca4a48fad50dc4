/*
 * Turns the command line into a GameFlags and a start-up failure into an exit code. Parse lets
 * CLI11 fill its locals, then falls back to the default folder and checks the size. Bad flags and
 * sizes both leave as StartupError, which ExitCodeOf prints and turns into 2.
 */
#include "app/game_flags.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/files.h"
#include "platform/startup_error.h"

namespace {

Vec2 ParseSize(const std::string& text) {
  constexpr int SMALLEST = 64;
  constexpr int LARGEST = 8192;
  int width = 0;
  int height = 0;
  char rest = 0;
  // The trailing %c catches leftovers: 540x960 yields 2 matches, 540x960px yields 3 and 540 yields
  // 1. At most five characters are read for a side, so the numbers fit an int.
  const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
  if (!isPair || std::min(width, height) < SMALLEST || std::max(width, height) > LARGEST) {
    throw StartupError(
        fmt::format("--size {}: expected WxH, each from {} to {}", text, SMALLEST, LARGEST));
  }
  return {width, height};
}

}  // namespace

std::optional<GameFlags> GameFlags::Parse(int argc, char** argv, std::vector<Extra> extras) {
  std::optional<std::string> dataDir;
  std::optional<std::string> settingsFile;
  std::string size = "540x960";

  CLI::App program("Crystalfront: lead an army through six ages against the enemy crystal.");
  program.add_option("--data-dir", dataDir, "Folder of the save")->type_name("DIR");
  program.add_option("--settings", settingsFile, "Merged over the build settings")
      ->type_name("FILE");
  program.add_option("--size", size, "Of the window, in pixels")->type_name("WxH");
  for (const Extra& extra : extras) {
    program.add_option_function<std::string>(extra.name, extra.take, extra.description);
  }

  try {
    program.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // CLI11 derives the call for help from ParseError, so it has to be caught first.
    fmt::print("{}", program.help());
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw StartupError(error.what());
  }
  return GameFlags{dataDir ? std::filesystem::path(*dataDir) : DefaultDataDir(),
                   Settings::LoadWithFile(FindAssetsDir(), settingsFile), ParseSize(size)};
}

int ExitCodeOf(const std::function<void()>& program) {
  constexpr int CANNOT_START = 2;
  try {
    // An exception of another type passes through to the caller.
    program();
    return 0;
  } catch (const StartupError& error) {
    fmt::print(stderr, "crystalfront: {}\n", error.what());
    return CANNOT_START;
  }
}
