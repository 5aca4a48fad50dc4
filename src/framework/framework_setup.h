/// The framework's share of starting the game.
#pragma once

class Runtime;

/// Refuses a save that is under another key, with `StartupError` and nothing written. Then has the
/// run start with the services that outlive every scene (the log gate, the routine host, the timers
/// and the main-thread queue) and apply the daily resets before its first scene.
void SetUpFramework(Runtime& run);
