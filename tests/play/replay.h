/// Carries out driver commands, and writes them down beforehand as a shell script that repeats
/// them with crystalfront-driver. The script and the save it starts from outlive a crash.
#pragma once

#include <filesystem>
#include <string>

#include "play/driver/driver.h"

class Replay {
 public:
  /// Starts `game`, which must not be running, from its present save with these settings.
  Replay(Driver& game, const Json& settings, std::filesystem::path folder);

  /// Throws `DriverError` when the command fails.
  void Run(const std::string& command);
  void Restart(int secondsAway);

  std::filesystem::path Script() const { return _folder / "replay.sh"; }
  /// For when nothing went wrong.
  void Discard() const { std::filesystem::remove_all(_folder); }

 private:
  void Start();

  Driver& _game;
  std::filesystem::path _folder;
};
