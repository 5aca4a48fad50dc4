/// The command-line flags that the game and its driver share.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "platform/settings.h"

struct GameFlags {
  /// A further flag with one value, for a program that has its own.
  struct Extra {
    std::string name;
    std::string description;
    std::function<void(const std::string&)> take;
  };

  /// Nothing when the help was asked for, and has been printed. Throws `StartupError` for a flag
  /// or a settings file that cannot be used.
  static std::optional<GameFlags> Parse(int argc, char** argv, std::vector<Extra> extras = {});

  std::filesystem::path dataDir;
  Settings settings;
  Vec2 size;
};

/// Runs a program's main function. A `StartupError` becomes one line and the exit code 2.
int ExitCodeOf(const std::function<void()>& program);
