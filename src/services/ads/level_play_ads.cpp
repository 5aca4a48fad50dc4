/*
 * Connects the facade to a mediation service for rewarded videos, interstitials and banners.
 * `Initialize` starts the service with an event callback, and from then on `OnEvent` drives the
 * state: it completes held callbacks, schedules retries and reports events by name. A show call
 * stores its callback in a field, and the event that completes the ad takes it out again. Revenue
 * takes another path, straight from the service to analytics. Interstitials must also pass the
 * time and age rules in `IsInterstitialAvailable`.
 */
#include "services/ads/level_play_ads.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/runtime.h"
#include "framework/device/device_facts.h"
#include "framework/logging/kr_logger.h"
#include "model/player/player_model.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "quorix/facts/q_device_info_repo.h"
#include "quorix/logs/q_ad_log.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_utils.h"
#include "services/remote/firebase_remote_config.h"

namespace {

/// The retry delay stops doubling at 2^30 seconds, which no run outlasts.
constexpr int MOST_DOUBLINGS = 30;

MediatedAdsService& Service() { return *Runtime::Host().services.mediatedAds; }

int OwnAge() { return PlayerModel::PlayerAgeInfo().currentUnlockAge; }

/// Null for an event that is not reported.
const char* ReportedNameOf(MediationEvent event) {
  using enum MediationEvent;
  // Events without a name here, such as `Started` and `RewardedClosed`, are still handled by
  // `OnEvent`.
  switch (event) {
    case RewardedOpened:
      return "ad_rewarded_show_success";
    case RewardedAvailable:
      return "ad_rewarded_load_success";
    case RewardedUnavailable:
      return "ad_rewarded_load_fail";
    case RewardedShowFailed:
      return "ad_rewarded_show_fail";
    case RewardedEarned:
      return "ad_rewarded_complete";
    case RewardedClicked:
      return "ad_rewarded_click";
    case InterstitialReady:
      return "ad_inter_load_success";
    case InterstitialLoadFailed:
      return "ad_inter_load_fail";
    case InterstitialOpened:
      return "ad_banner_start_show";  // the dashboards know it by this name
    case InterstitialShowSucceeded:
      return "ad_inter_show";
    case InterstitialClicked:
      return "ad_inter_click";
    case BannerLoaded:
      return "ad_banner_load_success";
    case BannerLoadFailed:
      return "ad_banner_load_fail";
    case BannerClicked:
      return "ad_banner_click";
    default:
      return nullptr;
  }
}

quorix::AdType TypeOf(const AdImpression& impression) {
  if (impression.adUnit == AdImpression::REWARDED_VIDEO) return quorix::AdType::Reward;
  if (impression.adUnit == AdImpression::BANNER) return quorix::AdType::Banner;
  return quorix::AdType::Interstitial;
}

std::string PlacementOf(const AdImpression& impression) {
  // The facade stored this placement when the ad was requested, so it belongs to the latest
  // request and not to the impression itself.
  if (impression.adUnit == AdImpression::REWARDED_VIDEO) return AdsManager::RewardAdLog();
  if (impression.adUnit == AdImpression::INTERSTITIAL) return AdsManager::InterAdLog();
  return AdsManager::BANNER_AD_LOG;
}

void ReportRevenue(const AdImpression& impression) {
  // The revenue is optional, and an impression without it leaves no record at all.
  if (!impression.revenue) return;
  FirebaseUtils::LogEventsAPI("ad_impression", {{"ad_platform", "ironSource"},
                                                {"ad_source", impression.adNetwork},
                                                {"ad_unit_name", impression.instanceName},
                                                {"ad_format", impression.adUnit},
                                                {"currency", "USD"},
                                                {"value", *impression.revenue}});
  const int level = PlayerModel::PlayerAgeInfo().currentBattleAge;
  FirebaseUtils::LogAdsStatus(quorix::QAdLog(
      TypeOf(impression), PlacementOf(impression), impression.precision, impression.country,
      impression.adNetwork, "IronSource", level, *impression.revenue));
}

}  // namespace

// Chooses by platform first and by `useTestId` second. On other platforms the placeholder text is
// what `Initialize` passes to the service.
std::string LevelPlayConfig::ADUnitId() const {
  if (GameUtils::GetPlatform() == "Android") return useTestId ? androidTestId : androidUnitId;
  if (GameUtils::IsIOS()) return useTestId ? iOSTestId : iOSUnitId;
  return "not-supported";
}

float LevelPlayConfig::GetMinTimeBwShowInter() {
  // Looked up at each check, so a change in the player's age counts from the next one.
  return FirebaseRemoteConfig::Instance().time_delay_show_inter.BandOf(OwnAge()).level_time;
}

// The facade calls this just before `Initialize`, so consent and metadata are set before the
// service starts.
void LevelPlayAds::SetAfterCheckGDPR() {
  Service().SetConsent(true);
  Service().SetMetadata("is_child_directed", "false");
  Service().TrackNetworkState(true);
}

void LevelPlayAds::Initialize() {
  _isOnLoadInter = false;
  Service().ValidateIntegration();
  Service().SetUserId(quorix::QDeviceInfoRepo::DeviceId());
  // Events can outlive the component, hence the `Ref`. `ReportRevenue` is a free function and
  // needs no such test.
  const auto onEvent = [self = Ref(this)](MediationEvent event) {
    if (self) self->OnEvent(event);
  };
  Service().Start(adsCfg.ADUnitId(), {onEvent, ReportRevenue});
  // Treats the start as if an interstitial had just been seen, so the first one waits out the full
  // delay between two.
  _lastTimeWatchInter = Time::RealSinceStartup();
  KRLogger::LogError("Mediated ads are starting");
}

void LevelPlayAds::OnApplicationPause(bool isPaused) {
  KRLogger::Log(fmt::format("Mediated ads paused: {}", isPaused));
  Service().SetPaused(isPaused);
}

// State changes come before the report, so a player's callback has already run when the event is
// logged.
void LevelPlayAds::OnEvent(MediationEvent event) {
  using enum MediationEvent;
  switch (event) {
    case Started:
      RequestBanner();
      RequestInterstitial();
      break;
    case RewardedEarned:
      // The held callback is the facade's wrapper, so this also begins clearing the mark and sends
      // the reward signal.
      CompleteRewardedVideo(true);
      break;
    case RewardedShowFailed:
      CompleteRewardedVideo(false);
      break;
    // The callback stays held, as some networks report the reward after the close.
    case RewardedClosed:
      AdsManager::Instance().OnAdEnded();
      break;
    case InterstitialReady:
      OnInterstitialLoaded();
      break;
    case InterstitialLoadFailed:
      OnInterstitialFailed();
      break;
    case InterstitialShowSucceeded:
      OnInterstitialShown();
      break;
    case InterstitialShowFailed:
      // A failed show does not run the held callback, so the facade has to be told here that the
      // ad is over.
      AdsManager::Instance().OnAdEnded();
      OnInterstitialFailed();
      break;
    case BannerLoaded:
      OnBannerLoaded();
      break;
    case BannerLoadFailed:
      OnBannerFailed();
      break;
    default:
      break;
  }
  if (const char* name = ReportedNameOf(event)) Report(name);
}

bool LevelPlayAds::IsRewardedVideoAvailable() const { return Service().IsRewardedVideoReady(); }

void LevelPlayAds::RequestRewardedVideo() {
  if (!IsRewardedVideoAvailable()) Service().LoadRewardedVideo();
}

void LevelPlayAds::ShowRewardedVideo(RewardedCallback onComplete, const std::string& where) {
  // Replaces a callback left from an ad that closed without a reward; that older one is then never
  // called.
  _onRewardedVideoComplete = std::move(onComplete);
  if (!IsRewardedVideoAvailable()) return;
  Report("ad_rewarded_start_show");
  Service().ShowRewardedVideo(where);
}

void LevelPlayAds::CompleteRewardedVideo(bool isRewarded) {
  // Takes the callback out before calling it, so a second event finds nothing to run and the
  // reward is given once. It also keeps a new callback, stored during the call, from being wiped.
  if (const auto onComplete = std::exchange(_onRewardedVideoComplete, {})) onComplete(isRewarded);
}

// Both time rules use real seconds since startup. With the last ad at 80 and a delay of 30, an
// interstitial is refused at 100 and allowed from just after 110, if the other rules hold.
bool LevelPlayAds::IsInterstitialAvailable() const {
  const double now = Time::RealSinceStartup();
  return now > adsCfg.timeStartShowInter &&
         now - _lastTimeWatchInter > LevelPlayConfig::GetMinTimeBwShowInter() &&
         OwnAge() >= FirebaseRemoteConfig::Instance().inter_ad_show_at_level &&
         Service().IsInterstitialReady();
}

void LevelPlayAds::RequestInterstitial() {
  // The flag keeps a second load from starting while one is under way. Loaded, shown and failed
  // events clear it.
  if (_isOnLoadInter || IsInterstitialAvailable()) return;
  _isOnLoadInter = true;
  Service().LoadInterstitial();
}

void LevelPlayAds::ShowInterstitial(AdCallback onComplete, const std::string& where) {
  if (!IsInterstitialAvailable()) return;
  _onInterAdsComplete = std::move(onComplete);
  Service().ShowInterstitial(where);
}

void LevelPlayAds::OnInterstitialLoaded() {
  // A success ends the run of failures, so the next retry starts from the short delay again.
  _reloadInterCount = 0;
  _isOnLoadInter = false;
}

void LevelPlayAds::OnInterstitialShown() {
  if (const auto onComplete = std::exchange(_onInterAdsComplete, {})) onComplete();
  _reloadInterCount = 0;
  _isOnLoadInter = false;
  // The flag and this time must be set before the new request. The flag would stop it, and an old
  // time could let the ad just shown still pass as available.
  _lastTimeWatchInter = Time::RealSinceStartup();
  RequestInterstitial();
}

void LevelPlayAds::OnInterstitialFailed() {
  // Must be cleared before the retry comes due, or `RequestInterstitial` would return at once.
  _isOnLoadInter = false;
  Retry(_reloadInterCount, &LevelPlayAds::RequestInterstitial);
}

void LevelPlayAds::RequestBanner() {
  // With the setting off, neither the start nor a retry loads a banner.
  if (adsCfg.showBannerAfterLoaded) LoadBanner();
}

void LevelPlayAds::ShowBanner() {
  if (_isBannerLoaded) LoadBanner();
}

void LevelPlayAds::HideBanner() { Service().HideBanner(); }
void LevelPlayAds::DestroyBanner() { Service().DestroyBanner(); }

void LevelPlayAds::LoadBanner() {
  Service().LoadBanner(adsCfg.bannerPosition,
                       FirebaseRemoteConfig::Instance().adaptive_banner_enable);
}

void LevelPlayAds::OnBannerLoaded() {
  _isBannerLoaded = true;
  _reloadBannerCount = 0;
  ShowBanner();
}

void LevelPlayAds::OnBannerFailed() {
  KRLogger::Log("ironsource: banner load failed");
  Retry(_reloadBannerCount, &LevelPlayAds::RequestBanner);
}

// The service lacks this format, so the callback is dropped and only a log line is written.
void LevelPlayAds::ShowAppOpenAds(AdCallback /*onComplete*/) { RequestAppOpenAds(); }
void LevelPlayAds::RequestAppOpenAds() { Log::Info("LevelPlay don't Support"); }

// Waits twice as long after each failure in a row: 2 seconds, then 4, then 8. The counter is the
// caller's own field, so interstitials and banners back off separately.
void LevelPlayAds::Retry(int& failureCount, void (LevelPlayAds::*request)()) {
  failureCount = std::min(failureCount + 1, MOST_DOUBLINGS);
  // The cap keeps the shift within `int`: 1 << 30 fits, while one more doubling would not.
  const auto delay = static_cast<float>(1 << failureCount);
  // Real time keeps retries going while the game's time scale is at zero.
  tween::DelayedCall(
      this, delay, [this, request] { (this->*request)(); }, TimeKind::Real);
}

void LevelPlayAds::Report(const char* eventName) const {
  // The logger is null until the facade's `Initialize` has set it, and events before that are
  // dropped.
  if (Logger()) Logger()->Log(eventName, {});
}
