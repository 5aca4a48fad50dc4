/// Everything that one run has of the world outside the game. Making it claims the data folder and
/// reads the save, or throws `StartupError`; nothing on disk changes before `Begin` or a commit.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http/http_client.h"
#include "platform/outbox.h"
#include "platform/services/outside_services.h"
#include "platform/settings.h"
#include "platform/storage/preference_store.h"
#include "platform/threads/thread_pool.h"
#include "platform/url_opener.h"

struct PlatformOptions {
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  Settings settings;
  std::unique_ptr<Clock> clock;  // the system's when empty
};

class Platform {
 public:
  explicit Platform(PlatformOptions options);
  ~Platform();

  /// The start has been accepted.
  void Begin();
  /// Drops the computing jobs that no thread has begun, gives the newest other jobs a moment to
  /// finish, then cancels all HTTP and joins both pools. Call it before destroying anything that
  /// jobs use.
  void StopWorkers();

  Settings settings;
  std::filesystem::path assetsDir;
  std::filesystem::path dataDir;
  std::unique_ptr<Clock> clock;
  PreferenceStore prefs;
  ThreadPool pool;
  /// For work that only computes, such as rasterising art. It has few threads, so that the main
  /// thread keeps a core to itself.
  ThreadPool computePool;
  HttpClient http;
  Device device;
  Outbox outbox;
  std::unique_ptr<UrlOpener> urlOpener;
  OutsideServices services;
};
