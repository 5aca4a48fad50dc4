/*
 * Runs the game frame by frame on a simulated clock and waits for background work after each
 * frame. The options carry the state from one run to the next: quitting stores the time reached
 * there, and the next start reads it. Methods that need a running game get it through one
 * accessor, which throws when there is none.
 */
#include "play/driver/driver.h"

#include <cmath>
#include <sstream>

#include "platform/platform.h"

namespace {

/// A test must not open the browser, so addresses go to the outbox.
class RecordingUrlOpener : public UrlOpener {
  void Open(const std::string& url) override {
    Runtime::Host().outbox.Append("url", "open", {{"url", url}});
  }
};

constexpr std::chrono::milliseconds SERVER_PATIENCE(250);

/// Letting the workers finish between frames makes runs repeatable; only a slow server is left
/// behind.
void SettleWorkers() {
  Platform& host = Runtime::Host();
  host.computePool.WaitIdle();
  const Settings::Urls& urls = host.settings.urls;
  // With no server to talk to, the work is sure to be local and can be waited for without a limit.
  if (urls.eventLog.empty() && urls.abGateway.empty()) return host.pool.WaitIdle();
  host.pool.WaitIdle(SERVER_PATIENCE);
}

}  // namespace

void Driver::Start() {
  auto clock = std::make_unique<SimulatedClock>(options.unixMillis);
  // The runtime takes ownership of the clock below, so a plain pointer is kept to advance it.
  _clock = clock.get();
  auto run = std::make_unique<Runtime>(
      PlatformOptions{options.assetsDir, options.dataDir, options.settings, std::move(clock)},
      options.seed, options.size);
  // The opener is replaced before the game is set up and started, so even an address opened at
  // startup is recorded.
  Runtime::Host().urlOpener = std::make_unique<RecordingUrlOpener>();
  options.setUp(*run);
  run->Start(options.firstScene);
  // The run is kept only once it has started, so a failed first start leaves the driver not
  // running.
  _run = std::move(run);
  SettleWorkers();
}

void Driver::Quit() {
  if (!_run) return;
  // The clock belongs to the run, so it must be read before the run is destroyed.
  options.unixMillis = _clock->UnixMillis();
  _run.reset();
}

void Driver::Restart(double secondsAway) {
  Quit();
  // Added after quitting, which overwrites this time; 1.5 seconds away adds 1500.
  options.unixMillis += std::llround(secondsAway * 1000);
  ++options.seed;
  Start();
}

void Driver::Pause() {
  Run().SetFocused(false);
  Run().SetPaused(true);
  SettleWorkers();
}

void Driver::Resume() {
  Run().SetPaused(false);
  Run().SetFocused(true);
  SettleWorkers();
}

void Driver::Frames(std::int64_t count) {
  if (Run().IsPaused()) return _clock->Advance(count * FRAME);
  for (std::int64_t i = 0; i < count; ++i) {
    // The clock moves first, so that the frame sees its sixtieth of a second as passed.
    _clock->Advance(FRAME);
    _run->Frame();
    SettleWorkers();
  }
}

// Rounds to whole frames: 0.5 seconds are 30, and 0.008 seconds are none.
void Driver::Wait(double seconds) { Frames(std::llround(seconds / FRAME)); }

bool Driver::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is tested before the first frame and again after the last, so a limit of 0 still
  // tests it once.
  for (auto left = std::llround(limitSeconds / FRAME); !condition(); --left) {
    if (left <= 0) return false;
    Frames();
  }
  return true;
}

std::vector<Json> Driver::Outbox(std::string_view service) const {
  std::vector<Json> entries;
  std::istringstream lines(ReadFile(options.dataDir / "outbox.jsonl").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    Json entry = ParseJson(line);
    if (service.empty() || entry["service"].get<std::string>() == service) {
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

Runtime& Driver::Run() const {
  if (!_run) throw DriverError("the game is not running");
  return *_run;
}
