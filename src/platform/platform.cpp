/*
 * Builds the parts of the platform in the order of their declaration and takes the workers down in
 * a fixed order at the end.
 */
#include "platform/platform.h"

#include <algorithm>
#include <thread>

namespace {

constexpr std::chrono::milliseconds LAST_REQUESTS_GRACE(800);
constexpr unsigned CORES_FOR_EACH_COMPUTING_THREAD = 4;
constexpr unsigned MOST_COMPUTING_THREADS = 4;

std::size_t ComputingThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  // Integer division: 2 cores give 0, raised to 1; 8 give 2; 32 give 8, cut to 4. An unknown count
  // is reported as 0 and also gives 1.
  return std::clamp(cores / CORES_FOR_EACH_COMPUTING_THREAD, 1u, MOST_COMPUTING_THREADS);
}

}  // namespace

Platform::Platform(PlatformOptions options)
    : settings(std::move(options.settings)),
      assetsDir(std::move(options.assetsDir)),
      dataDir(std::move(options.dataDir)),
      clock(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      prefs(dataDir),
      computePool(ComputingThreads()),
      device(Device::Detect()),
      outbox(dataDir),
      urlOpener(std::make_unique<SystemUrlOpener>()) {}

Platform::~Platform() { StopWorkers(); }

void Platform::Begin() { outbox.Begin(); }

void Platform::StopWorkers() {
  computePool.DropWaitingJobs();
  computePool.Stop();
  pool.WaitIdle(LAST_REQUESTS_GRACE);
  // Comes after the grace, which lets late requests finish, and before the join, which would
  // otherwise wait for requests still running.
  http.Close();
  pool.Stop();
}
