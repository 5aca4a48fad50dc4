/// Puts Crystalfront together: checks its content, connects the layers and registers the scenes.
/// The window and the driver both start the game through here.
#pragma once

class Runtime;

inline constexpr const char* FIRST_SCENE = "LoadingScene";

/// Everything short of starting the run. Throws `StartupError`, with nothing written, when the
/// assets or the save cannot be used.
void SetUpGame(Runtime& run);
