/*
 * Each run of the game is one here-document in the script: starting opens it with the program's
 * command line, `Run` adds a line to it, and `Restart` closes it with END before the next is
 * opened. The last one stays open, and a shell ends it at the end of the file.
 */
#include "play/replay.h"

#include <fmt/format.h>

#include "play/driver/commands.h"
#include "play/driver_process.h"

namespace {

constexpr std::int64_t MILLIS_PER_SECOND = 1000;

}  // namespace

Replay::Replay(Driver& game, const Json& settings, std::filesystem::path folder)
    : _game(game), _folder(std::move(folder)) {
  std::filesystem::create_directories(_folder);
  std::filesystem::copy(game.options.dataDir, _folder / "save");
  WriteFileAtomically(_folder / "settings.json", DumpJson(settings));
  // `save` is only copied from, so the script can be run repeatedly from the same state.
  WriteFileAtomically(Script(), "cd \"$(dirname \"$0\")\" && rm -rf data && cp -r save data\n");
  game.options.settings = Settings::Load(game.options.assetsDir, settings);
  Start();
}

void Replay::Run(const std::string& command) {
  AppendToFile(Script(), command + "\n");
  const Json answer = RunCommand(_game, command);
  if (answer.contains("error")) throw DriverError(command + ": " + DumpJson(answer));
}

void Replay::Restart(int secondsAway) {
  _game.Quit();
  AppendToFile(Script(), "END\n");
  _game.options.unixMillis += secondsAway * MILLIS_PER_SECOND;
  ++_game.options.seed;
  Start();
}

// A time already on a whole second still moves on by a full one: 5000 becomes 6000, as 5300 does.
void Replay::Start() {
  DriverOptions& options = _game.options;
  // The command line takes whole seconds only.
  options.unixMillis += MILLIS_PER_SECOND - options.unixMillis % MILLIS_PER_SECOND;
  AppendToFile(Script(), fmt::format("'{}' --data-dir data --settings settings.json {} <<'END'\n",
                                     DriverProcess::Program().string(),
                                     fmt::join(DriverProcess::FlagsFor(options), " ")));
  _game.Start();
}
