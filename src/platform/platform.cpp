#include "platform/platform.h"

namespace {

constexpr std::chrono::milliseconds LAST_REQUESTS_GRACE(800);

}  // namespace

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
  pool.WaitIdle(LAST_REQUESTS_GRACE);
  http.Close();
  pool.Stop();
}
