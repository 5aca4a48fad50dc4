/*
 * Starts the analytics service and lets events, crash lines and exceptions through only after that
 * start has succeeded. Start asks the service to check its dependencies, FinishStart sets it up on
 * the worker thread, and StartOutcome then publishes the result and runs the callbacks that were
 * waiting. Admit reads that result before each call that logs to the service. The quorix logs do
 * not pass through Admit, so they are sent even when the matching event is dropped.
 */
#include "services/analytics/firebase_utils.h"

#include <atomic>
#include <boost/describe.hpp>
#include <mutex>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/runtime.h"
#include "framework/device/device_facts.h"
#include "model/player/player_model.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/analytics_service.h"
#include "platform/services/store_service.h"
#include "quorix/facts/q_device_info_repo.h"
#include "quorix/logs/q_ad_log.h"
#include "quorix/logs/q_in_app_log.h"
#include "quorix/logs/q_level_log.h"
#include "quorix/logs/q_resource_log.h"

// Lets enum_to_string name the status in FinishStart's error line; a value not listed here would
// print as "Unknown".
BOOST_DESCRIBE_ENUM(AnalyticsService::Status, Available, Missing, Outdated)

namespace {

/// How the service's start went. The worker thread writes it while the main thread reads.
class StartOutcome {
 public:
  using Callback = std::function<void(bool)>;

  bool IsStarted() const { return _initialize; }

  void Await(Callback callback) {
    std::unique_lock lock(_mutex);
    // The test and the push share one lock, so Announce cannot run between them and leave this
    // callback waiting forever.
    if (!_isKnown) return _onInitialized.push_back(std::move(callback));
    // The mutex is not recursive, so it is released first; a callback that calls Await again would
    // otherwise deadlock.
    lock.unlock();
    callback(_initialize);
  }

  void Announce(bool isStarted) {
    std::unique_lock lock(_mutex);
    _initialize = isStarted;
    _isKnown = true;
    // Takes the whole list while locked and runs it unlocked, so each waiting callback is called
    // once and may itself call Await.
    const std::vector<Callback> callbacks = std::exchange(_onInitialized, {});
    lock.unlock();
    for (const Callback& callback : callbacks) callback(isStarted);
  }

 private:
  std::mutex _mutex;
  // Atomic because IsStarted, and Await after its unlock, read it without the mutex.
  std::atomic<bool> _initialize = false;
  // Tells a start that is still running from one that failed, since _initialize is false in both.
  // Guarded by the mutex.
  bool _isKnown = false;
  std::vector<Callback> _onInitialized;
};

StartOutcome& Outcome() { return PerRun<StartOutcome>(); }
AnalyticsService& Service() { return *Runtime::Host().services.analytics; }

/// Runs on the service's worker thread.
void FinishStart(AnalyticsService::Status status, const std::string& deviceId) {
  const bool isAvailable = status == AnalyticsService::Status::Available;
  if (isAvailable) {
    // The service is set up before Announce, so no event is admitted until the user id is set and
    // collection is on.
    Service().SetUserId(deviceId);
    Service().EnableEventCollection();
    Service().EnableCrashReports();
  } else {
    Log::Error("Could not resolve all Firebase dependencies: {}",
               boost::describe::enum_to_string(status, "Unknown"));
  }
  Outcome().Announce(isAvailable);
}

/// Whether to hand something to the service. Inside the editor it goes to the console instead.
bool Admit(const std::string& text) {
  if (!Outcome().IsStarted()) return false;
  if (!GameUtils::IsEditor()) return true;
  Log::Info("[Firebase] {}", text);
  return false;
}

void LogCurrency(quorix::FlowType flow, PlayerCurrencyType currency, std::int64_t amount) {
  const std::string name = boost::describe::enum_to_string(currency, "");
  // The dashboards expect this name for a spend too.
  FirebaseUtils::LogEventsAPI("earn_virtual_currency_" + name, {{"value", amount}});
  quorix::QResourceLog(flow, name, name, name, amount, 0).Send();
}

}  // namespace

void FirebaseUtils::Start() {
  // Counts as started without touching the service, so that Admit gets past its first test and
  // prints to the console.
  if (GameUtils::IsEditor()) return Outcome().Announce(true);
  // Service() dereferences this pointer unchecked. Announcing a failure keeps Admit false, so the
  // logging methods never reach it.
  if (!Runtime::Host().services.analytics) return Outcome().Announce(false);
  // The device id is read here and carried by value, so the worker thread does not have to ask the
  // repository for it.
  Service().CheckDependencies([deviceId = quorix::QDeviceInfoRepo::DeviceId()](auto status) {
    FinishStart(status, deviceId);
  });
}

void FirebaseUtils::WhenInitialized(std::function<void(bool)> onInitialized) {
  Outcome().Await(std::move(onInitialized));
}

void FirebaseUtils::LogEventsAPI(const std::string& name, const EventParameters& parameters) {
  if (!Admit(name)) return;
  std::vector<AnalyticsParameter> sent;
  for (const EventParameter& parameter : parameters) {
    if (parameter.text) sent.push_back({parameter.name, *parameter.text});
  }
  Service().LogEvent(name, sent);
}

void FirebaseUtils::LogError(const std::string& text) {
  if (Admit(text)) Service().AddCrashReportLine(text);
}

void FirebaseUtils::LogException(const std::exception& exception) {
  if (Admit(exception.what())) Service().ReportException(exception.what());
}

void FirebaseUtils::LogEarnVirtualCurrency(PlayerCurrencyType currency, std::int64_t amount) {
  LogCurrency(quorix::FlowType::Source, currency, amount);
}

void FirebaseUtils::LogSpendVirtualCurrency(PlayerCurrencyType currency, std::int64_t amount) {
  LogCurrency(quorix::FlowType::Sink, currency, amount);
}

void FirebaseUtils::LogLevelStatus(int level, double duration, int wave,
                                   quorix::LevelStatus status) {
  // Levels count from 0 in the game and from 1 in the log, so level 0 is sent as 1.
  quorix::QLevelLog(level + 1, "hard", status, quorix::TimeSpan(duration), wave).Send();
}

void FirebaseUtils::LogAdsStatus(quorix::QAdLog log) {
  log.Send();
  // The ad's place serves as the event name itself, with no prefix and no parameters.
  LogEventsAPI(log.adWhere);
}

void FirebaseUtils::LogInAppPurchase(const StorePurchase& purchase, const std::string& where) {
  const StoreProduct& product = purchase.product;
  const int level = PlayerModel::PlayerAgeInfo().currentUnlockAge;
  quorix::QInAppLog(product.id, product.price, product.currencyCode, where, purchase.transactionId,
                    purchase.purchaseToken, level)
      .Send();
}
