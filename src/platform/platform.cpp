#include "platform/platform.h"

Platform::Platform(PlatformOptions options)
    : settings(std::move(options.settings)),
      assetsDir(std::move(options.assetsDir)),
      dataDir(std::move(options.dataDir)),
      clock(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      prefs(dataDir),
      device(Device::Detect()),
      outbox(dataDir),
      urlOpener(std::make_unique<SystemUrlOpener>()) {}

Platform::~Platform() { StopWorkers(); }

void Platform::Begin() { outbox.Begin(); }

void Platform::StopWorkers() {
  http.Close();
  pool.Stop();
}
