/// Plays the game without a window, on a simulated clock at 60 frames a second. It touches the
/// game only as a player could: by what is shown, and through the real hit test. Whatever cannot
/// be done throws `DriverError`.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/game.h"
#include "engine/runtime.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/json/json_text.h"
#include "platform/settings.h"

class DriverError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir = FindAssetsDir();
  Settings settings = Settings::Load(FindAssetsDir(), Json());
  Vec2 size{540, 960};
  std::uint64_t seed = 1;
  std::int64_t unixMillis = ParseUtcTime("2030-01-07T10:00:00Z");
  std::function<void(Runtime&)> setUp = SetUpGame;
  std::string firstScene = FIRST_SCENE;
};

class Driver {
 public:
  static constexpr double FRAME = 1.0 / 60;

  /// What the next start uses.
  DriverOptions options;

  Driver() = default;
  explicit Driver(DriverOptions initial) : options(std::move(initial)) {}

  /// Throws `StartupError` as the game would.
  void Start();
  void Quit();
  /// Quits, lets that much time go by, and starts again on the same save.
  void Restart(double secondsAway = 0);
  bool IsRunning() const { return _run != nullptr; }
  void Pause();
  void Resume();

  /// While the game is paused, only the clock goes on.
  void Frames(std::int64_t count = 1);
  void Wait(double seconds);
  /// Answers whether the condition came true within the limit.
  bool WaitUntil(const std::function<bool()>& condition, double limitSeconds = 10);

  // Positions are window pixels from the top left.

  void Tap(std::string_view control);
  void Tap(Vec2 pixel);
  void Press(std::string_view control);
  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release();

  bool CanTap(std::string_view control) const;
  /// What the text of that name reads; nothing when it is not shown.
  std::optional<std::string> TextOf(std::string_view name) const;
  /// Whether any shown text contains these words.
  bool Shows(std::string_view words) const;
  /// The scene, the time scale, and the popups, texts, controls and units on the screen.
  Json See() const;
  void Shot(const std::filesystem::path& file) const;

  /// The lines of this run's outbox, of one service or of all.
  std::vector<Json> Outbox(std::string_view service = {}) const;

 private:
  Runtime& Run() const;

  std::unique_ptr<Runtime> _run;
  SimulatedClock* _clock = nullptr;  // the run's
};
