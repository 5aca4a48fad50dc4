/*
 * Loads an app open ad, shows it when the player comes back to the app or when the facade asks,
 * and requests the next one once it has ended. The loaded ad, its expiry time and the cooldown
 * together decide whether one can be shown. `Initialize` must run first, as it starts the service
 * and the cooldown and lets `OnApplicationPause` act.
 */
#include "services/ads/admob_ads.h"

#include <boost/describe.hpp>
#include <utility>

#include "engine/runtime.h"
#include "framework/time/game_time.h"
#include "model/player/player_model.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/analytics_service.h"
#include "quorix/logs/q_ad_log.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_utils.h"

// Lets `ReportRevenue` turn the precision into its name.
BOOST_DESCRIBE_ENUM(AdValue::Precision, Unknown, Estimated, PublisherProvided, Precise)

namespace {

constexpr std::int64_t AD_LIFE_MILLIS = 4 * 60 * 60 * 1000;
constexpr float COOLDOWN_STEP = 2;  // seconds
constexpr float UNITS_PER_MICRO = 0.000001f;

AppOpenAdsService& Service() { return *Runtime::Host().services.appOpenAds; }
std::int64_t NowMillis() { return Runtime::Host().clock->UnixMillis(); }

}  // namespace

void AdmobAds::Initialize() {
  _isWatchingAppState = isAutoShowWhenChangeToForeground;
  // The service may answer after this component has gone, so the callback tests its `Ref` first.
  Service().Start([self = Ref(this)] {
    if (self && self->isAutoRequestAdOpenApp) self->RequestAppOpenAds();
  });
  StartRoutine(CountDownCooldown());
}

Routine AdmobAds::CountDownCooldown() {
  while (true) {
    co_await WaitSeconds(COOLDOWN_STEP);
    // The steps may pass zero: 45 seconds take 23 steps and end at -1. That is why the
    // availability test asks for zero or less.
    if (_timeShowAd > 0) _timeShowAd -= COOLDOWN_STEP;
  }
}

void AdmobAds::OnApplicationPause(bool isPaused) {
  if (isPaused || !_isWatchingAppState) return;
  // Coming back from another ad also ends a pause, so the facade's mark is checked to keep a
  // second ad from following it.
  if (TimeUtils::GameTime().isFirstSessionAllTime || AdsManager::IsOnShowAd()) return;
  if (!IsAppOpenAdsAvailable()) return;
  // Set just after the check and not before, since a running cooldown makes the ad unavailable.
  _timeShowAd = minTimeShowAppOpenAd;
  _appOpenAd->Show();
}

bool AdmobAds::IsAppOpenAdsAvailable() const {
  return _appOpenAd && _appOpenAd->CanShow() && _timeShowAd <= 0 &&
         NowMillis() < _adOpenAppExpireTime;
}

void AdmobAds::ShowAppOpenAds(AdCallback onComplete) {
  if (!IsAppOpenAdsAvailable()) return;
  // Stored only for an ad that is about to show; otherwise the callback is dropped without a call.
  _onCompleteAppOpenAd = std::move(onComplete);
  _appOpenAd->Show();
}

void AdmobAds::RequestAppOpenAds() {
  _appOpenAd.reset();
  Service().Load(appOpenAdUnitId, [self = Ref(this)](auto ad, const std::string& error) {
    if (self) self->OnAdLoaded(std::move(ad), error);
  });
}

void AdmobAds::OnAdLoaded(std::unique_ptr<AppOpenAd> ad, const std::string& error) {
  if (!ad || !error.empty()) {
    Log::Error("App open ad failed to load an ad with error : {}", error);
    return;
  }
  // The expiry counts from the end of the load, not from the request.
  _adOpenAppExpireTime = NowMillis() + AD_LIFE_MILLIS;
  _appOpenAd = std::move(ad);
  _appOpenAd->onClosed = [this] { OnAdEnded(); };
  _appOpenAd->onShowFailed = [this] { OnAdEnded(); };
  _appOpenAd->onPaid = [this](const AdValue& value) { ReportRevenue(value); };
}

void AdmobAds::OnAdEnded() {
  // Emptied before the call, so each callback runs once. An ad shown on return to the app brings
  // no callback of its own.
  if (const auto onComplete = std::exchange(_onCompleteAppOpenAd, {})) onComplete();
  if (isAutoRequestAdOpenApp) RequestAppOpenAds();
}

void AdmobAds::ReportRevenue(const AdValue& value) const {
  // The service counts in millionths: 2500 micros become 0.0025.
  const double revenue = static_cast<float>(value.micros) * UNITS_PER_MICRO;
  // Straight to the service, which needs this value as a number to count it as revenue.
  Runtime::Host().services.analytics->LogEvent(
      "ad_impression", {{"ad_source", "app_open_ad"}, {"currency", "USD"}, {"value", revenue}});

  const char* precision = boost::describe::enum_to_string(value.precision, "Unknown");
  const std::string& country = value.currencyCode;  // the nearest thing that the service tells
  const int level = PlayerModel::PlayerAgeInfo().currentBattleAge;
  FirebaseUtils::LogAdsStatus(quorix::QAdLog(quorix::AdType::AppOpen, "aoa", precision, country,
                                             _appOpenAd->SourceName(), "admob", level, revenue));
}
