/// One run of the game, from start to quit. It owns the platform, the scene tree and all
/// `PerRun` state, and steps them a frame at a time. The window and the test driver each make
/// one; destroying it and making another on the same data folder restarts the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/per_run.h"

class Platform;
struct PlatformOptions;

/// When a load-time hook runs.
enum class LoadStage { BeforeSplash, BeforeFirstScene, AfterFirstScene };

class Runtime {
 public:
  /// Throws `StartupError` when the platform cannot be opened.
  Runtime(PlatformOptions platform, std::uint64_t seed, Vec2 screenSize);
  /// Quits cleanly: the quit hooks run and the save reaches the disk.
  ~Runtime();

  static Runtime& Current();
  /// The device: settings, clock, save, network and outside services.
  static Platform& Host();

  /// Hooks of one stage run in the order they were added.
  void AddLoadHook(LoadStage stage, std::function<void()> hook);
  /// Runs the load-time hooks around the load of the first scene. Until this call nothing reaches
  /// the disk, so a start that is refused before it changes nothing.
  void Start(const std::string& firstScene);

  /// Everything of a frame but its drawing.
  void Frame();

  void SetFocused(bool hasFocus);
  /// Pausing waits until the save is on the disk.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return _isPaused; }

  /// Asks whoever runs the frames to end the run after this one.
  void RequestQuit() { _isQuitRequested = true; }
  bool IsQuitRequested() const { return _isQuitRequested; }

 private:
  void RunLoadHooks(LoadStage stage);
  void RunFixedSteps();

  std::unique_ptr<Platform> _platform;
  std::unique_ptr<RunState> _state;
  std::vector<std::pair<LoadStage, std::function<void()>>> _loadHooks;
  bool _hasStarted = false;
  bool _hasFocus = true;
  bool _isPaused = false;
  bool _isQuitRequested = false;
};
