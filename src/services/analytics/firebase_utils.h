#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "framework/singletons/mono_singleton.h"
#include "model/player/progress_types.h"
#include "services/analytics/event_parameter.h"

struct StorePurchase;

namespace quorix {
enum class LevelStatus;
class QAdLog;
}  // namespace quorix

/// The one door to analytics. It starts the analytics and crash-report service, sends named
/// events, and passes currency, level, ad and purchase facts on to the publisher's logs as well.
/// An event that comes before the service has started is dropped.
class FirebaseUtils : public MonoSingleton<FirebaseUtils> {
 public:
  /// Calls `onInitialized` once the start has succeeded or failed: on the service's worker thread,
  /// or here and now when that has happened already.
  static void WhenInitialized(std::function<void(bool isStarted)> onInitialized);

  static void LogEventsAPI(const std::string& name, const EventParameters& parameters = {});
  static void LogError(const std::string& text);
  static void LogException(const std::exception& exception);

  static void LogEarnVirtualCurrency(PlayerCurrencyType currency, std::int64_t amount);
  static void LogSpendVirtualCurrency(PlayerCurrencyType currency, std::int64_t amount);
  /// `level` counts from 0, and `duration` is in seconds.
  static void LogLevelStatus(int level, double duration, int wave, quorix::LevelStatus status);
  static void LogAdsStatus(quorix::QAdLog log);
  static void LogInAppPurchase(const StorePurchase& purchase, const std::string& where);

 private:
  void Start() override;
};
