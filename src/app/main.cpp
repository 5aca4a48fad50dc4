#include <random>

#include "app/game.h"
#include "app/game_flags.h"
#include "engine/audio/audio_device.h"
#include "engine/runtime.h"
#include "engine/window/window.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

void Play(int argc, char** argv) {
  const std::optional<GameFlags> flags = GameFlags::Parse(argc, argv);
  if (!flags) return;

  // Whatever can refuse the start comes before it, so that a refusal changes nothing on disk.
  Runtime run({FindAssetsDir(), flags->dataDir, flags->settings}, std::random_device()(),
              flags->size);
  SetUpGame(run);
  Window window(run, flags->settings.app.name, flags->size);

  AudioDevice::Open();
  run.Start(FIRST_SCENE);
  window.RunUntilQuit();
}

}  // namespace

int main(int argc, char** argv) {
  return ExitCodeOf([&] { Play(argc, argv); });
}
