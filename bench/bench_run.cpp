/*
 * Runs a Runtime on a simulated clock that Frames moves on, with a fixed start date, seed and
 * screen size, so that runs begin alike. The data folder gets a random name, which keeps runs side
 * by side from sharing a save.
 */
#include "bench_run.h"

#include <random>

#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "platform/json/json_text.h"
#include "platform/platform.h"

namespace {

constexpr const char* EMPTY_SCENE = "BenchScene";
constexpr double FRAME = 1.0 / 60;
constexpr std::uint64_t SEED = 1;
constexpr Vec2 SCREEN_SIZE{540, 960};

}  // namespace

BenchRun::BenchRun()
    : BenchRun([](Runtime&) { Scenes::Register(EMPTY_SCENE, [](Node&) {}); }, EMPTY_SCENE) {}

BenchRun::BenchRun(const std::function<void(Runtime&)>& setUp, const std::string& firstScene)
    : _dataDir(std::filesystem::temp_directory_path() /
               ("crystalfront-bench-" + std::to_string(std::random_device()()))) {
  auto clock = std::make_unique<SimulatedClock>(ParseUtcTime("2030-01-07T10:00:00Z"));
  // Kept before the move, after which the clock belongs to the runtime's options.
  _clock = clock.get();
  _run = std::make_unique<Runtime>(
      PlatformOptions{FindAssetsDir(), _dataDir, Settings::Load(FindAssetsDir(), Json()),
                      std::move(clock)},
      SEED, SCREEN_SIZE);
  setUp(*_run);
  _run->Start(firstScene);
}

BenchRun::~BenchRun() {
  // The runtime ends before the folder it was given is deleted.
  _run.reset();
  std::filesystem::remove_all(_dataDir);
}

void BenchRun::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    _clock->Advance(FRAME);
    _run->Frame();
  }
}
